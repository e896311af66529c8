// The fuzz targets' seeds and every input they found a fault with, replayed through the same
// entry code (which aborts on a fault) in the normal test build and under the sanitizers in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/decimal_entry.h"
#include "fuzz/key_run_entry.h"
#include "fuzz/key_script_entry.h"
#include "fuzz/model_reader_entry.h"
#include "fuzz/object_file_entry.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace {

struct Input {
  std::string Path;
  std::vector<uint8_t> Bytes;
};

// The inputs of a target, sorted by name: its seeds and its regressions (a folder may not be
// there yet).
std::vector<Input> InputsOf(const std::string& target) {
  std::vector<std::string> paths;
  for (const char* folder : {"fuzz/corpus/", "tests/regressions/"}) {
    const std::string path = std::string(TESSALOOM_SOURCE_DIR) + "/" + folder + target;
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
  std::vector<Input> inputs;
  for (const std::string& path : paths) {
    const std::string bytes = ReadFileBytes(path);
    inputs.push_back({path, std::vector<uint8_t>(bytes.begin(), bytes.end())});
  }
  return inputs;
}

// Every input of target through exercise, each named in a failure.
template <typename Exercise>
void Replay(const std::string& target, Exercise exercise) {
  const std::vector<Input> inputs = InputsOf(target);
  ASSERT_FALSE(inputs.empty()) << target;
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.Path);
    exercise(input.Bytes);
  }
}

using KeyReplay = InTempFolder;

}  // namespace

TEST(FuzzReplay, ObjectFilesDrawWithoutFault) {
  Replay("object_file", ExerciseObjectFile);
}

TEST_F(KeyReplay, KeysEndAsTheProgramEndsThem) {
  Replay("key", [](const std::vector<uint8_t>& keys) {
    const int status = RunKeysFromStart(keys.data(), keys.size());
    EXPECT_TRUE(ExpectedKeyRunStatus(status)) << "ended with status " << status;
  });
}

TEST(FuzzReplay, ModelReadersRoundTripWhatTheyTake) {
  Replay("model_reader", ExerciseModelReader);
}

TEST(FuzzReplay, KeyScriptsTakenAreUtf8AndPrintBackToTheirItems) {
  Replay("key_script", ExerciseKeyScript);
}

TEST(FuzzReplay, DecimalsRoundOnceAsTheExactReferenceDoes) {
  Replay("decimal", ExerciseDecimal);
}
