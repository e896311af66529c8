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

// The value (-1)^negative * magnitude * 2^exponent rounded to 40 bits, to nearest, ties to
// even, then saturated or flushed to 0 as the type's contract says. The lowest bit of
// magnitude may be a sticky bit (set when nonzero bits were cut off below it) provided that
// magnitude has at least 42 significant bits then, so that it never decides a tie.
Real48 Real48Round40(bool negative, Uint128 magnitude, int exponent);
