// The 6-byte real's sums and products on its six bytes held as one word, inline: the viewer
// transforms and projects every point of the object at each frame, and the models' readers
// convert millions of coordinates, so these are kept free of calls and of byte-wise copies.
// Word layout, least significant byte first: the biased exponent in bits 0 to 7, the fraction
// in bits 8 to 46, the sign in bit 47 (real48.h describes the bytes).
#pragma once

#include <cstdint>
#include <cstring>

namespace real48_words {

constexpr int Bits = 40;                // significant bits, the leading one included
constexpr int Offset = 129 + Bits - 1;  // biased exponent of m * 2^e, m of 40 bits: e + 168
constexpr uint64_t FractionMask = (uint64_t{1} << (Bits - 1)) - 1;
constexpr uint64_t SignBit = uint64_t{1} << 47;
constexpr uint64_t Largest = 0x7FFFFFFFFFFF;  // the largest magnitude, positive

inline int Biased(uint64_t word) {
  return static_cast<int>(word & 0xFF);
}

// The 40-bit mantissa, leading bit included, of a nonzero value's word.
inline uint64_t Mantissa(uint64_t word) {
  return (word >> 8 & FractionMask) | uint64_t{1} << (Bits - 1);
}

// A value's word taken apart: Sign is the word's sign bit, Mantissa the 40 bits with the leading
// one, Biased the exponent. The value 0 is all three 0, whatever bits its word had. A sum of
// products, such as a point's coordinate transformed, carries its terms in this form from one
// operation to the next instead of putting each word together and apart again.
struct Parts {
  uint64_t Sign = 0;
  uint64_t Mantissa = 0;
  int Biased = 0;
};

inline Parts Unpack(uint64_t word) {
  const uint64_t keep = Biased(word) == 0 ? 0 : ~uint64_t{0};
  return Parts{word & SignBit & keep, Mantissa(word) & keep, Biased(word)};
}

inline uint64_t Pack(Parts p) {
  return static_cast<uint64_t>(p.Biased) | (p.Mantissa & FractionMask) << 8 | p.Sign;
}

// (-1)^negative * mantissa * 2^(biased - 168) once mantissa has its 40 bits, or the saturated or
// flushed result beyond the range.
inline Parts JoinParts(uint64_t sign, uint64_t mantissa, int biased) {
  if (biased > 255) {
    return Parts{sign, (uint64_t{1} << Bits) - 1, 255};  // the largest magnitude
  }
  if (biased < 1) {
    return Parts{};  // below 2^-128: flushed to 0, there are no denormals
  }
  return Parts{sign, mantissa, biased};
}

// The 40-bit mantissa with the bits cut off below it (rest, of which half is the half unit),
// rounded to nearest, ties to even. Without a branch on the comparisons: they go either way as
// often as not, and a mispredicted branch costs more than the whole rounding.
inline Parts RoundUpParts(uint64_t sign, uint64_t mantissa, uint64_t rest, uint64_t half,
                          int biased) {
  mantissa += static_cast<uint64_t>((rest > half) | ((rest == half) & (mantissa & 1)));
  if (mantissa >> Bits != 0) {  // the rounding carried into a 41st bit
    mantissa >>= 1;
    ++biased;
  }
  return JoinParts(sign, mantissa, biased);
}

// magnitude * 2^(biased - 168) rounded to 40 bits, to nearest, ties to even, the lowest bit of
// magnitude possibly a sticky bit (magnitude then has at least 42 bits, so it never decides a
// tie).
inline Parts RoundParts(uint64_t sign, uint64_t magnitude, int biased) {
  if (magnitude == 0) {
    return Parts{};
  }
  const int excess = 64 - __builtin_clzll(magnitude) - Bits;
  if (excess <= 0) {
    return JoinParts(sign, magnitude << -excess, biased + excess);
  }
  const uint64_t cut = magnitude & ((uint64_t{1} << excess) - 1);
  magnitude >>= excess;
  return RoundUpParts(sign, magnitude, cut, uint64_t{1} << (excess - 1), biased + excess);
}

inline uint64_t Round(uint64_t sign, uint64_t magnitude, int biased) {
  return Pack(RoundParts(sign, magnitude, biased));
}

// x is made the operand of larger magnitude; 23 guard bits below its mantissa, and a sticky bit
// for what falls off the smaller one, make every sum exact or at least 62 bits long, so that
// one rounding gives the nearest.
inline Parts AddParts(Parts x, Parts y) {
  if (y.Biased == 0) {
    return x;
  }
  if (x.Biased == 0) {
    return y;
  }
  // Exponent above mantissa: ordering these keys orders the magnitudes.
  const uint64_t keyX = static_cast<uint64_t>(x.Biased) << Bits | x.Mantissa;
  const uint64_t keyY = static_cast<uint64_t>(y.Biased) << Bits | y.Mantissa;
  // As often as not: swapped without a branch, by a mask over each part.
  const uint64_t swap = uint64_t{0} - static_cast<uint64_t>(keyY > keyX);
  const uint64_t mantissas = (x.Mantissa ^ y.Mantissa) & swap;
  const int exponents = (x.Biased ^ y.Biased) & static_cast<int>(swap);
  const uint64_t sign = x.Sign ^ ((x.Sign ^ y.Sign) & swap);
  const int biased = x.Biased ^ exponents;
  constexpr int guard = 23;
  const int shift = biased - (y.Biased ^ exponents);
  const uint64_t large = (x.Mantissa ^ mantissas) << guard;
  uint64_t small = 1;
  if (shift < guard + Bits) {
    const uint64_t aligned = (y.Mantissa ^ mantissas) << guard;
    small = aligned >> shift | ((aligned & ((uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
  }
  const uint64_t sum = x.Sign == y.Sign ? large + small : large - small;
  return RoundParts(sign, sum, biased - guard);
}

// The product of two 40-bit mantissas has 79 or 80 bits; it is rounded at the one place its
// length gives. It is formed from two products of 60 bits at most, in plain 64-bit steps: a
// 128-bit product is a call of its own in WebAssembly.
inline Parts MultiplyParts(Parts x, Parts y) {
  if (x.Biased == 0 || y.Biased == 0) {
    return Parts{};
  }
  const uint64_t a = x.Mantissa;
  const uint64_t b = y.Mantissa;
  const uint64_t low = (a & 0xFFFFF) * b;  // a's low 20 bits times b
  const uint64_t high = (a >> 20) * b;     // its high 20 bits times b, worth 2^20 more
  const uint64_t productLow = low + (high << 20);
  const uint64_t productHigh = (high >> 44) + (productLow < low ? 1 : 0);
  const int cut = Bits - 1 + static_cast<int>(productHigh >> (2 * Bits - 1 - 64));
  const uint64_t mantissa = productHigh << (64 - cut) | productLow >> cut;
  const uint64_t rest = productLow & ((uint64_t{1} << cut) - 1);
  return RoundUpParts(x.Sign ^ y.Sign, mantissa, rest, uint64_t{1} << (cut - 1),
                      x.Biased + y.Biased - Offset + cut);
}

inline uint64_t Add(uint64_t x, uint64_t y) {
  return Pack(AddParts(Unpack(x), Unpack(y)));
}

inline uint64_t Multiply(uint64_t x, uint64_t y) {
  return Pack(MultiplyParts(Unpack(x), Unpack(y)));
}

}  // namespace real48_words
