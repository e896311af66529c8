// The 6-byte real taken apart: sign, integer mantissa and binary exponent, and the single
// rounding step through which every result of the 6-byte arithmetic passes. Internal to the
// Real48 implementation files.
#pragma once

#include <cstdint>
#include <cstring>

#include "model/real48.h"

using Uint128 = unsigned __int128;

// value = (-1)^Negative * Mantissa * 2^Exponent; Mantissa is 0 (the value 0) or lies in
// [2^39, 2^40).
struct Real48Parts {
  bool Negative = false;
  uint64_t Mantissa = 0;
  int Exponent = 0;
};

constexpr int Real48Bits = 40;
// Biased exponent e of a value Mantissa * 2^Exponent with a 40-bit Mantissa: e = Exponent + 168.
constexpr int Real48ExponentOffset = 129 + Real48Bits - 1;

Real48Parts Real48Split(Real48 value);

constexpr uint64_t Real48FractionMask = (uint64_t{1} << (Real48Bits - 1)) - 1;

// The six bytes as the low 48 bits of a word, least significant first (the two unused bytes are
// left out, whatever they hold).
inline uint64_t Real48Word(Real48 value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint64_t word = 0;
  std::memcpy(&word, static_cast<const void*>(&value), sizeof word);
  return word & ((uint64_t{1} << 48) - 1);
#else
  uint64_t word = 0;
  for (int i = 5; i >= 0; --i) {
    word = word << 8 | value.Bytes[i];
  }
  return word;
#endif
}

// The 40-bit mantissa, leading bit included, of a nonzero value's word.
inline uint64_t Real48MantissaOf(uint64_t word) {
  return (word >> 8 & Real48FractionMask) | uint64_t{1} << (Real48Bits - 1);
}

// The value (-1)^negative * magnitude * 2^exponent rounded to 40 bits, to nearest, ties to
// even, then saturated or flushed to 0 as the type's contract says. The lowest bit of
// magnitude may be a sticky bit (set when nonzero bits were cut off below it) provided that
// magnitude has at least 42 significant bits then, so that it never decides a tie.
Real48 Real48Round40(bool negative, Uint128 magnitude, int exponent);

// The value whose six bytes, least significant first, are the low 48 bits of word (the biased
// exponent in bits 0 to 7, the fraction in bits 8 to 46, the sign in bit 47), stored with one
// copy: byte-by-byte stores read back as wider words stall the processor on every operation.
inline Real48 Real48OfWord(uint64_t word) {
  Real48 r;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  static_assert(sizeof r == sizeof word, "a Real48 is one word");
  word &= (uint64_t{1} << 48) - 1;  // the top two bytes are the unused ones, always zero
  std::memcpy(static_cast<void*>(&r), &word, sizeof r);
#else
  for (int i = 0; i < 6; ++i) {
    r.Bytes[i] = static_cast<uint8_t>(word >> (8 * i));
  }
#endif
  return r;
}
