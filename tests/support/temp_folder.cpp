#include "support/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/scenario.h"

void InTempFolder::SetUp() {
  previous_ = std::filesystem::current_path().string();
  Folder = MakeTempDir();
  ASSERT_EQ(chdir(Folder.c_str()), 0);
}

void InTempFolder::TearDown() {
  EXPECT_EQ(chdir(previous_.c_str()), 0);
}

void InTempFolder::Put(const std::string& name, const std::string& bytes) {
  WriteFileBytes(Folder + "/" + name, bytes);
}

std::vector<std::string> InTempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
