// libFuzzer: any bytes as a decimal number brought into the 6-byte real, against an exact
// reference.
#include <cstddef>
#include <cstdint>

#include "fuzz/decimal_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseDecimal(std::vector<uint8_t>(data, data + size));
  return 0;
}
