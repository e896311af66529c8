/*
 * Reads integers and floating-point numbers of either byte order from raw bytes, and turns a
 * double into the tool's 6-byte coordinate. The reads all go through UnsignedAt, which does not
 * depend on the machine's own byte order. Callers must have enough bytes at hand, as no length is
 * checked.
 */
#include "engine/reading/binary_numbers.h"

#include <cmath>
#include <cstring>

namespace {

uint64_t UnsignedAt(const uint8_t* bytes, int count, bool bigEndian) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    // The most significant byte is taken first: 01 02 gives 258 when big-endian, 513 when
    // little-endian.
    const int at = bigEndian ? i : count - 1 - i;
    value = value << 8 | bytes[at];
  }
  return value;
}

// Halfway between the largest 6-byte value, (2 - 2^-39) * 2^126, and 2^127: from here on a value
// rounds beyond the largest.
const double OverRangeFrom = std::ldexp(2.0 - std::ldexp(1.0, -40), 126);

}  // namespace

uint32_t Uint32At(const uint8_t* bytes, bool bigEndian) {
  return static_cast<uint32_t>(UnsignedAt(bytes, 4, bigEndian));
}

uint16_t Uint16At(const uint8_t* bytes, bool bigEndian) {
  return static_cast<uint16_t>(UnsignedAt(bytes, 2, bigEndian));
}

uint64_t Uint64At(const uint8_t* bytes, bool bigEndian) {
  return UnsignedAt(bytes, 8, bigEndian);
}

float FloatAt(const uint8_t* bytes, bool bigEndian) {
  const uint32_t bits = Uint32At(bytes, bigEndian);
  float value = 0;
  // Copies the bits as they are; a cast would convert the integer's value instead.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double DoubleAt(const uint8_t* bytes, bool bigEndian) {
  const uint64_t bits = Uint64At(bytes, bigEndian);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool CoordinateFromBinary(double number, Real48& value, bool& overRange) {
  // Infinities and NaN are refused with value and overRange left untouched. A finite number too
  // large is still converted and gives true, with overRange set for the caller to act on.
  if (!std::isfinite(number)) {
    return false;
  }
  overRange = std::fabs(number) >= OverRangeFrom;
  value = Real48FromDouble(number);
  return true;
}
