/*
 * Rounds a double to a 40-bit mantissa in integers, then packs it: exponent byte first, the
 * mantissa from its low byte up, the sign in the top bit of the last byte.
 */
#include "3dotool/real48_from_double.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int DoubleBits = 53;
constexpr int Real48Bits = 40;
constexpr int Dropped = DoubleBits - Real48Bits;

Real48 Largest(bool negative) {
  Real48 value;
  value.Bytes[0] = 255;
  for (int i = 1; i < 5; ++i) {
    value.Bytes[i] = 0xFF;
  }
  value.Bytes[5] = static_cast<uint8_t>(0x7F | (negative ? 0x80 : 0));
  return value;
}

}  // namespace

double LargestReal48() {
  return std::ldexp(static_cast<double>((uint64_t{1} << 40) - 1), 87);
}

Real48 Real48FromDouble(double value) {
  if (value == 0) {
    return Real48{};
  }
  // Every double is m * 2^k with m of 53 bits, so rounding it to 40 bits needs only the 13 bits
  // cut off: no decimal, and one rounding.
  const bool negative = value < 0;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  const uint64_t bits = static_cast<uint64_t>(std::ldexp(fraction, DoubleBits));
  uint64_t mantissa = bits >> Dropped;
  const uint64_t rest = bits & ((uint64_t{1} << Dropped) - 1);
  const uint64_t half = uint64_t{1} << (Dropped - 1);
  if (rest > half || (rest == half && (mantissa & 1) != 0)) {
    ++mantissa;
  }
  int biased = exponent - 1 + 129;  // value is 1.f * 2^(exponent - 1)
  // Rounding up forty one bits carries into a 41st; halving the mantissa and raising the exponent
  // keeps the value.
  if (mantissa == (uint64_t{1} << Real48Bits)) {
    mantissa >>= 1;
    ++biased;
  }
  if (biased < 1) {
    return Real48{};
  }
  if (biased > 255) {
    return Largest(negative);
  }
  // The leading one is implied and taken off, which frees the top bit of the last byte for the
  // sign: -1.5 gives exponent byte 129, f = 2^38 and a last byte of 0x40, or 0xC0 with the sign.
  const uint64_t f = mantissa - (uint64_t{1} << (Real48Bits - 1));
  Real48 result;
  result.Bytes[0] = static_cast<uint8_t>(biased);
  for (int i = 0; i < 5; ++i) {
    result.Bytes[1 + i] = static_cast<uint8_t>(f >> (8 * i));
  }
  result.Bytes[5] = static_cast<uint8_t>((result.Bytes[5] & 0x7F) | (negative ? 0x80 : 0));
  return result;
}
