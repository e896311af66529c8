// libFuzzer: any bytes as an object file.
#include <cstddef>
#include <cstdint>

#include "fuzz/object_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseObjectFile(std::vector<uint8_t>(data, data + size));
  return 0;
}
