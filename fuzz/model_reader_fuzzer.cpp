// libFuzzer: any bytes as a model file for the tool's own readers, as import reads one, and the
// round trip of what they take.
#include <cstddef>
#include <cstdint>

#include "fuzz/model_reader_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseModelReader(std::vector<uint8_t>(data, data + size));
  return 0;
}
