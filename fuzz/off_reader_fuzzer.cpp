// libFuzzer: any bytes as an OFF file for the tool's reader, and the round trip of what it takes.
#include <cstddef>
#include <cstdint>

#include "fuzz/model_reader_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseModelReader(ModelFormat::Off, std::vector<uint8_t>(data, data + size));
  return 0;
}
