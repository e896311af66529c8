/*
 * Makes uniquely named folders under TMPDIR or /tmp, and moves a test into one for its length and
 * back out afterwards.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/files.h"

std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tessaloom-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its own
  // terminating zero.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return ".";
  }
  return name.data();
}

void InTempFolder::SetUp() {
  // Saved before the chdir, since TearDown returns to it.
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
  return NamesIn(Folder);
}
