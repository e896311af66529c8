// An exact reference for decimal text brought into the 6-byte real, in rational arithmetic (GMP)
// and written apart from the model's own conversion: the decimal's exact value rounded once to
// 40 significant bits, to nearest, ties to even, saturated beyond the largest magnitude and 0
// below 2^-128, as real48.h's contract says.
#pragma once

#include <cstdint>
#include <string>

// A decimal number: (-1)^Negative * Digits * 10^Exponent, Digits a string of decimal digits.
struct ExactDecimal {
  bool Negative = false;
  std::string Digits;
  long Exponent = 0;
};

// Real48FromText's grammar: an optional sign, then digits with at most one point, where the
// digits on either side of the point may be missing.
bool ParsePlainDecimal(const std::string& text, ExactDecimal& value);

// strtod's decimal grammar: an optional sign, digits with at most one point (at least one digit
// in all), then optionally e or E, an optional sign and at least one digit.
bool ParseScientificDecimal(const std::string& text, ExactDecimal& value);

// The six bytes of the value rounded to the 6-byte real (six zero bytes for any zero).
void ExactReal48Bytes(const ExactDecimal& value, uint8_t bytes[6]);

// The six bytes of a double's exact value rounded to the 6-byte real; the double is finite.
void ExactReal48BytesOfDouble(double value, uint8_t bytes[6]);

// Whether the magnitude rounds beyond the largest 6-byte real, (2^40 - 1) * 2^87: whether it is
// at least the tie above it, (2^41 - 1) * 2^86.
bool RoundsBeyondLargestReal48(const ExactDecimal& value);
