// The seeds of the reader, key-script and decimal fuzz targets and every input they found a
// fault with, replayed through the same entry code (which aborts on a fault) in the normal test
// build and under the sanitizers in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/decimal_entry.h"
#include "fuzz/key_script_entry.h"
#include "fuzz/model_reader_entry.h"
#include "support/scenario.h"

namespace {

// The inputs of a target: its seeds and its regressions (a folder may not be there yet).
std::vector<std::vector<uint8_t>> InputsOf(const std::string& target) {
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
  std::vector<std::vector<uint8_t>> inputs;
  for (const std::string& path : paths) {
    const std::string bytes = ReadFileBytes(path);
    inputs.emplace_back(bytes.begin(), bytes.end());
  }
  return inputs;
}

TEST(ReaderFuzzReplay, ModelReadersRoundTripWhatTheyTake) {
  const auto inputs = InputsOf("model_reader");
  ASSERT_FALSE(inputs.empty());
  for (const std::vector<uint8_t>& input : inputs) {
    ExerciseModelReader(input);
  }
}

TEST(ReaderFuzzReplay, KeyScriptsTakenAreUtf8AndPrintBackToTheirItems) {
  const auto inputs = InputsOf("key_script");
  ASSERT_FALSE(inputs.empty());
  for (const std::vector<uint8_t>& input : inputs) {
    ExerciseKeyScript(input);
  }
}

TEST(ReaderFuzzReplay, DecimalsRoundOnceAsTheExactReferenceDoes) {
  const auto inputs = InputsOf("decimal");
  ASSERT_FALSE(inputs.empty());
  for (const std::vector<uint8_t>& input : inputs) {
    ExerciseDecimal(input);
  }
}

}  // namespace
