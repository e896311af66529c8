// The fuzz targets' seeds and every input they found a fault with, replayed through the same
// entry code in the normal test build (and under the sanitizers in CI).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/key_run_entry.h"
#include "fuzz/object_file_entry.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace {

// The files of these folders under the source tree, sorted; a folder may not be there yet.
std::vector<std::string> InputsIn(const std::vector<std::string>& folders) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    const std::string path = std::string(TESSALOOM_SOURCE_DIR) + "/" + folder;
    if (!std::filesystem::is_directory(path)) {
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) {
        paths.push_back(entry.path().string());
      }
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<uint8_t> Bytes(const std::string& path) {
  const std::string text = ReadFileBytes(path);
  return std::vector<uint8_t>(text.begin(), text.end());
}

using KeyReplay = InTempFolder;

}  // namespace

TEST(ObjectFileReplay, SeedsAndFoundInputsDrawWithoutFault) {
  const auto inputs = InputsIn({"fuzz/corpus/object_file", "tests/regressions/object_file"});
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) {
    SCOPED_TRACE(path);
    ExerciseObjectFile(Bytes(path));
  }
}

TEST_F(KeyReplay, SeedsAndFoundInputsEndAsTheProgramEndsThem) {
  const auto inputs = InputsIn({"fuzz/corpus/key", "tests/regressions/key"});
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) {
    const std::vector<uint8_t> keys = Bytes(path);
    const int status = RunKeysFromStart(keys.data(), keys.size());
    EXPECT_TRUE(ExpectedKeyRunStatus(status)) << path << " ended with status " << status;
  }
}
