#include "model/real48.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "model/real48_parts.h"

namespace {

Real48 LargestMagnitude(bool negative) {
  Real48 r;
  r.Bytes[0] = 0xFF;
  for (int i = 1; i < 5; ++i) {
    r.Bytes[i] = 0xFF;
  }
  r.Bytes[5] = negative ? 0xFF : 0x7F;
  return r;
}

Real48 Join(bool negative, uint64_t mantissa, int biased) {
  const uint64_t fraction = mantissa - (uint64_t{1} << (Real48Bits - 1));
  return Real48OfWord(static_cast<uint64_t>(biased) | fraction << 8 |
                      (negative ? uint64_t{1} << 47 : 0));
}

}  // namespace

Real48Parts Real48Split(Real48 value) {
  Real48Parts parts;
  const uint64_t word = Real48Word(value);
  if ((word & 0xFF) == 0) {
    return parts;
  }
  parts.Negative = (word >> 47) != 0;
  parts.Mantissa = Real48MantissaOf(word);
  parts.Exponent = static_cast<int>(word & 0xFF) - Real48ExponentOffset;
  return parts;
}

namespace {

// The rounding itself, on at most 64 bits: every operation passes through here, so it keeps
// to plain 64-bit steps.
Real48 Round64(bool negative, uint64_t magnitude, int exponent) {
  if (magnitude == 0) {
    return Real48{};
  }
  const int excess = 64 - __builtin_clzll(magnitude) - Real48Bits;
  if (excess > 0) {
    const uint64_t cut = magnitude & ((uint64_t{1} << excess) - 1);
    const uint64_t half = uint64_t{1} << (excess - 1);
    magnitude >>= excess;
    exponent += excess;
    if (cut > half || (cut == half && (magnitude & 1) != 0)) {
      ++magnitude;
    }
    if (magnitude >> Real48Bits != 0) {  // rounding carried into a 41st bit
      magnitude >>= 1;
      ++exponent;
    }
  } else {
    magnitude <<= -excess;
    exponent += excess;
  }
  const int biased = exponent + Real48ExponentOffset;
  if (biased > 255) {
    return LargestMagnitude(negative);
  }
  if (biased < 1) {
    return Real48{};  // below 2^-128: flushed to 0, there are no denormals
  }
  return Join(negative, magnitude, biased);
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

// The sum on the words themselves, without taking the operands apart into records: the frame
// adds thousands of them. x is made the operand of larger magnitude; 23 guard bits below its
// mantissa, and a sticky bit for what falls off the smaller one, make every sum exact or at
// least 62 bits long, so that one rounding gives the nearest.
Real48 operator+(Real48 a, Real48 b) {
  uint64_t x = Real48Word(a);
  uint64_t y = Real48Word(b);
  if ((y & 0xFF) == 0) {
    return (x & 0xFF) == 0 ? Real48{} : Real48OfWord(x);
  }
  if ((x & 0xFF) == 0) {
    return Real48OfWord(y);
  }
  // Exponent above fraction: ordering these keys orders the magnitudes.
  const uint64_t keyX = (x & 0xFF) << 40 | (x >> 8 & Real48FractionMask);
  const uint64_t keyY = (y & 0xFF) << 40 | (y >> 8 & Real48FractionMask);
  if (keyY > keyX) {
    std::swap(x, y);
  }
  constexpr int guard = 23;
  const int shift = static_cast<int>(x & 0xFF) - static_cast<int>(y & 0xFF);
  const uint64_t large = Real48MantissaOf(x) << guard;
  uint64_t small = 1;
  if (shift < guard + Real48Bits) {
    const uint64_t aligned = Real48MantissaOf(y) << guard;
    small = aligned >> shift | ((aligned & ((uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
  }
  const bool negative = (x >> 47) != 0;
  const uint64_t sum = negative == ((y >> 47) != 0) ? large + small : large - small;
  return Round64(negative, sum, static_cast<int>(x & 0xFF) - Real48ExponentOffset - guard);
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

// The product of two 40-bit mantissas has 79 or 80 bits; it is rounded here at the one place
// its length gives, without the general rounding's search for the leading bit.
Real48 operator*(Real48 a, Real48 b) {
  const uint64_t x = Real48Word(a);
  const uint64_t y = Real48Word(b);
  if ((x & 0xFF) == 0 || (y & 0xFF) == 0) {
    return Real48{};
  }
  const Uint128 product = Uint128{Real48MantissaOf(x)} * Real48MantissaOf(y);
  const int cut = Real48Bits - 1 + static_cast<int>(product >> (2 * Real48Bits - 1));
  uint64_t mantissa = static_cast<uint64_t>(product >> cut);
  const uint64_t rest = static_cast<uint64_t>(product) & ((uint64_t{1} << cut) - 1);
  const uint64_t half = uint64_t{1} << (cut - 1);
  int biased = static_cast<int>(x & 0xFF) + static_cast<int>(y & 0xFF) - Real48ExponentOffset + cut;
  if (rest > half || (rest == half && (mantissa & 1) != 0)) {
    ++mantissa;
    if (mantissa >> Real48Bits != 0) {
      mantissa >>= 1;
      ++biased;
    }
  }
  const bool negative = ((x ^ y) >> 47 & 1) != 0;
  if (biased > 255) {
    return LargestMagnitude(negative);
  }
  if (biased < 1) {
    return Real48{};
  }
  return Join(negative, mantissa, biased);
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
