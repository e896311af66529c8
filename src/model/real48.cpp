#include "model/real48.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "model/real48_parts.h"

Real48Parts Real48Split(Real48 value) {
  Real48Parts parts;
  const uint64_t word = Real48Word(value);
  if ((word & 0xFF) == 0) {
    return parts;
  }
  parts.Negative = (word >> 47) != 0;
  parts.Mantissa = real48_words::Mantissa(word);
  parts.Exponent = static_cast<int>(word & 0xFF) - Real48ExponentOffset;
  return parts;
}

namespace {

Real48 Round64(bool negative, uint64_t magnitude, int exponent) {
  return Real48OfWord(real48_words::Round(negative ? real48_words::SignBit : 0, magnitude,
                                          exponent + Real48ExponentOffset));
}

}  // namespace

Real48 Real48Round40(bool negative, Uint128 magnitude, int exponent) {
  const uint64_t high = static_cast<uint64_t>(magnitude >> 64);
  if (high == 0) {
    return Round64(negative, static_cast<uint64_t>(magnitude), exponent);
  }
  // Down to 63 bits first, the bits cut off kept as a sticky bit: far more than the 42 bits
  // that a tie needs to be decided right.
  const int shift = 64 - __builtin_clzll(high) + 1;
  const bool sticky = (magnitude & ((Uint128{1} << shift) - 1)) != 0;
  const uint64_t reduced = static_cast<uint64_t>(magnitude >> shift) | (sticky ? 1 : 0);
  return Round64(negative, reduced, exponent + shift);
}

Real48 Real48FromBytes(const uint8_t bytes[6]) {
  Real48 r;
  for (int i = 0; i < 6; ++i) {
    r.Bytes[i] = bytes[i];
  }
  return r;
}

void Real48ToBytes(Real48 value, uint8_t bytes[6]) {
  for (int i = 0; i < 6; ++i) {
    bytes[i] = value.Bytes[i];
  }
}

Real48 Real48FromInt(long value) {
  bool negative = value < 0;
  // Through unsigned, so that the magnitude of the most negative long is formed without overflow.
  uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return Real48Round40(negative, magnitude, 0);
}

Real48 Real48FromDouble(double value) {
  if (!std::isfinite(value)) {
    return Real48{};
  }
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value, "a double is 64 bits");
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  // A normal double's leading 1 is implied; a subnormal one has the exponent of the smallest.
  if (biased != 0) {
    mantissa |= uint64_t{1} << 52;
  }
  return Real48Round40(negative, mantissa, std::max(biased, 1) - 1075);
}

Real48 operator-(Real48 a) {
  if (a.Bytes[0] == 0) {
    return Real48{};
  }
  a.Bytes[5] ^= 0x80;
  return a;
}

Real48 operator-(Real48 a, Real48 b) {
  return a + -b;
}

Real48 operator/(Real48 a, Real48 b) {
  Real48Parts x = Real48Split(a);
  Real48Parts y = Real48Split(b);
  if (x.Mantissa == 0) {
    return Real48{};
  }
  if (y.Mantissa == 0) {
    return Real48Round40(x.Negative, 1, 1000);  // saturates
  }
  // A quotient of at least 62 bits, with the remainder as sticky bit.
  constexpr int extra = 62;
  Uint128 dividend = Uint128{x.Mantissa} << extra;
  Uint128 quotient = dividend / y.Mantissa;
  if (dividend % y.Mantissa != 0) {
    quotient |= 1;
  }
  return Real48Round40(x.Negative != y.Negative, quotient, x.Exponent - y.Exponent - extra);
}

Real48& operator+=(Real48& a, Real48 b) {
  return a = a + b;
}
Real48& operator-=(Real48& a, Real48 b) {
  return a = a - b;
}
Real48& operator*=(Real48& a, Real48 b) {
  return a = a * b;
}
Real48& operator/=(Real48& a, Real48 b) {
  return a = a / b;
}

// Doubles hold every 6-byte value exactly, so comparing them compares the values.
bool operator==(Real48 a, Real48 b) {
  return Real48ToDouble(a) == Real48ToDouble(b);
}
bool operator!=(Real48 a, Real48 b) {
  return !(a == b);
}
bool operator<(Real48 a, Real48 b) {
  return Real48ToDouble(a) < Real48ToDouble(b);
}
bool operator<=(Real48 a, Real48 b) {
  return Real48ToDouble(a) <= Real48ToDouble(b);
}
bool operator>(Real48 a, Real48 b) {
  return b < a;
}
bool operator>=(Real48 a, Real48 b) {
  return b <= a;
}

namespace {

// The magnitude's integer part, or that plus one when the fraction is at least a half, for
// round; saturated to the largest long.
long IntegerOf(Real48 value, bool roundHalfAway) {
  Real48Parts p = Real48Split(value);
  constexpr uint64_t limit = static_cast<uint64_t>(LONG_MAX);
  uint64_t magnitude = 0;
  if (p.Exponent >= 0) {
    magnitude = p.Exponent > 63 - Real48Bits ? limit + 1 : p.Mantissa << p.Exponent;
  } else if (-p.Exponent <= Real48Bits) {
    int shift = -p.Exponent;
    magnitude = p.Mantissa >> shift;
    if (roundHalfAway && ((p.Mantissa >> (shift - 1)) & 1) != 0) {
      ++magnitude;
    }
  }
  if (p.Negative) {
    return magnitude > limit ? LONG_MIN : -static_cast<long>(magnitude);
  }
  return magnitude > limit ? LONG_MAX : static_cast<long>(magnitude);
}

}  // namespace

long Real48Round(Real48 value) {
  return IntegerOf(value, true);
}
long Real48Trunc(Real48 value) {
  return IntegerOf(value, false);
}
