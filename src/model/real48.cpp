#include "model/real48.h"

#include <climits>
#include <cmath>

#include "model/real48_parts.h"

namespace {

// Counted by the processor: every operation of the type passes through here.
int BitLength(Uint128 value) {
  const uint64_t high = static_cast<uint64_t>(value >> 64);
  if (high != 0) {
    return 128 - __builtin_clzll(high);
  }
  const uint64_t low = static_cast<uint64_t>(value);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

Real48 LargestMagnitude(bool negative) {
  Real48 r;
  r.Bytes[0] = 0xFF;
  for (int i = 1; i < 5; ++i)
    r.Bytes[i] = 0xFF;
  r.Bytes[5] = negative ? 0xFF : 0x7F;
  return r;
}

Real48 Join(bool negative, uint64_t mantissa, int biased) {
  uint64_t fraction = mantissa - (uint64_t{1} << (Real48Bits - 1));
  Real48 r;
  r.Bytes[0] = static_cast<uint8_t>(biased);
  for (int i = 1; i < 6; ++i)
    r.Bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
  if (negative)
    r.Bytes[5] |= 0x80;
  return r;
}

}  // namespace

Real48Parts Real48Split(Real48 value) {
  Real48Parts parts;
  if (value.Bytes[0] == 0)
    return parts;
  uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i)
    fraction = (fraction << 8) | value.Bytes[i];
  fraction &= (uint64_t{1} << (Real48Bits - 1)) - 1;
  parts.Negative = (value.Bytes[5] & 0x80) != 0;
  parts.Mantissa = fraction | (uint64_t{1} << (Real48Bits - 1));
  parts.Exponent = value.Bytes[0] - Real48ExponentOffset;
  return parts;
}

Real48 Real48Round40(bool negative, Uint128 magnitude, int exponent) {
  if (magnitude == 0)
    return Real48{};
  int excess = BitLength(magnitude) - Real48Bits;
  if (excess > 0) {
    Uint128 cut = magnitude & ((Uint128{1} << excess) - 1);
    Uint128 half = Uint128{1} << (excess - 1);
    magnitude >>= excess;
    exponent += excess;
    if (cut > half || (cut == half && (magnitude & 1) != 0))
      ++magnitude;
    if (magnitude >> Real48Bits != 0) {  // rounding carried into a 41st bit
      magnitude >>= 1;
      ++exponent;
    }
  } else {
    magnitude <<= -excess;
    exponent += excess;
  }
  int biased = exponent + Real48ExponentOffset;
  if (biased > 255)
    return LargestMagnitude(negative);
  if (biased < 1)
    return Real48{};  // below 2^-128: flushed to 0, there are no denormals
  return Join(negative, static_cast<uint64_t>(magnitude), biased);
}

Real48 Real48FromBytes(const uint8_t bytes[6]) {
  Real48 r;
  for (int i = 0; i < 6; ++i)
    r.Bytes[i] = bytes[i];
  return r;
}

void Real48ToBytes(Real48 value, uint8_t bytes[6]) {
  for (int i = 0; i < 6; ++i)
    bytes[i] = value.Bytes[i];
}

Real48 Real48FromInt(long value) {
  bool negative = value < 0;
  // Through unsigned, so that the magnitude of the most negative long is formed without overflow.
  uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return Real48Round40(negative, magnitude, 0);
}

double Real48ToDouble(Real48 value) {
  Real48Parts p = Real48Split(value);
  double magnitude = std::ldexp(static_cast<double>(p.Mantissa), p.Exponent);
  return p.Negative ? -magnitude : magnitude;
}

Real48 operator+(Real48 a, Real48 b) {
  Real48Parts x = Real48Split(a);
  Real48Parts y = Real48Split(b);
  if (y.Mantissa == 0)
    return Real48Round40(x.Negative, x.Mantissa, x.Exponent);
  if (x.Mantissa == 0)
    return Real48Round40(y.Negative, y.Mantissa, y.Exponent);
  // x becomes the operand of larger magnitude.
  if (y.Exponent > x.Exponent || (y.Exponent == x.Exponent && y.Mantissa > x.Mantissa)) {
    Real48Parts t = x;
    x = y;
    y = t;
  }
  // 80 guard bits: the smaller operand is shifted right by the exponent difference, and what
  // falls off the end is kept as a sticky bit.
  constexpr int guard = 80;
  int shift = x.Exponent - y.Exponent;
  Uint128 large = Uint128{x.Mantissa} << guard;
  Uint128 small = 1;
  if (shift < guard + Real48Bits) {
    Uint128 aligned = Uint128{y.Mantissa} << guard;
    small = aligned >> shift;
    if ((aligned & ((Uint128{1} << shift) - 1)) != 0)
      small |= 1;
  }
  Uint128 sum = x.Negative == y.Negative ? large + small : large - small;
  return Real48Round40(x.Negative, sum, x.Exponent - guard);
}

Real48 operator-(Real48 a) {
  if (a.Bytes[0] == 0)
    return Real48{};
  a.Bytes[5] ^= 0x80;
  return a;
}

Real48 operator-(Real48 a, Real48 b) {
  return a + -b;
}

Real48 operator*(Real48 a, Real48 b) {
  Real48Parts x = Real48Split(a);
  Real48Parts y = Real48Split(b);
  Uint128 product = Uint128{x.Mantissa} * y.Mantissa;  // exact, at most 80 bits
  return Real48Round40(x.Negative != y.Negative, product, x.Exponent + y.Exponent);
}

Real48 operator/(Real48 a, Real48 b) {
  Real48Parts x = Real48Split(a);
  Real48Parts y = Real48Split(b);
  if (x.Mantissa == 0)
    return Real48{};
  if (y.Mantissa == 0)
    return Real48Round40(x.Negative, 1, 1000);  // saturates
  // A quotient of at least 62 bits, with the remainder as sticky bit.
  constexpr int extra = 62;
  Uint128 dividend = Uint128{x.Mantissa} << extra;
  Uint128 quotient = dividend / y.Mantissa;
  if (dividend % y.Mantissa != 0)
    quotient |= 1;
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
    if (roundHalfAway && ((p.Mantissa >> (shift - 1)) & 1) != 0)
      ++magnitude;
  }
  if (p.Negative)
    return magnitude > limit ? LONG_MIN : -static_cast<long>(magnitude);
  return magnitude > limit ? LONG_MAX : static_cast<long>(magnitude);
}

}  // namespace

long Real48Round(Real48 value) {
  return IntegerOf(value, true);
}
long Real48Trunc(Real48 value) {
  return IntegerOf(value, false);
}
