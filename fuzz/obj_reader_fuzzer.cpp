// libFuzzer: any bytes as an OBJ file for the tool's reader, and the round trip of what it takes.
#include <cstddef>
#include <cstdint>

#include "fuzz/model_reader_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseModelReader(ModelFormat::Obj, std::vector<uint8_t>(data, data + size));
  return 0;
}
