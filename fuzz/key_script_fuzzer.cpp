// libFuzzer: any bytes as a key script for the headless display's parser.
#include <cstddef>
#include <cstdint>

#include "fuzz/key_script_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseKeyScript(std::vector<uint8_t>(data, data + size));
  return 0;
}
