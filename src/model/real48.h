// The 6-byte real in which every coordinate, matrix element, depth and typed real is held.
//
// Layout of Bytes, as in memory and in object files:
//   [0]     e, the biased exponent (bias 129); e = 0 means the value is 0, whatever follows
//   [1..4]  fraction bits 0..31, least significant first
//   [5]     bits 0..6: fraction bits 32..38; bit 7: the sign, 1 for negative
// value = (-1)^s * (1 + f / 2^39) * 2^(e - 129): 40 significant bits, magnitudes from 2^-128
// to (2 - 2^-39) * 2^126, no infinity, no NaN, no denormals.
//
// A Real48 holds exactly the bytes it was given, so a value read from a file and written back
// untouched gives its own six bytes again (a zero with stray bits included). Every zero
// pattern compares equal to 0.
//
// Arithmetic contract (+ - * /, FromInt, FromText, FromNumberText, FromDouble, Sin, Cos): the
// exact result is rounded once to 40 significant bits, to nearest, ties to even. A rounded
// result beyond the largest magnitude saturates to plus or minus the largest value; one whose
// rounded magnitude is below 2^-128 becomes 0. A result of arithmetic is never a negative
// zero: every zero it yields is six zero bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/real48_words.h"

// Eight bytes in memory, aligned, so that a value moves as one whole register: a six-byte
// aggregate is copied in pieces that the processor cannot forward, at a cost on every
// operation. The two bytes after the value are always zero and never stored in a file.
struct alignas(8) Real48 {
  uint8_t Bytes[6] = {0, 0, 0, 0, 0, 0};  // all zero: the value 0
  uint8_t Unused[2] = {0, 0};
};

// The six bytes as the low 48 bits of a word, least significant first (the unused bytes left
// out), and the value of such a word, stored with one copy: byte-by-byte stores read back as
// wider words stall the processor on every operation.
inline uint64_t Real48Word(Real48 value) {
  uint64_t word = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  static_assert(sizeof value == sizeof word, "a Real48 is one word");
  std::memcpy(&word, static_cast<const void*>(&value), sizeof word);
  word &= (uint64_t{1} << 48) - 1;
#else
  for (int i = 5; i >= 0; --i) {
    word = word << 8 | value.Bytes[i];
  }
#endif
  return word;
}
inline Real48 Real48OfWord(uint64_t word) {
  Real48 r;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  word &= (uint64_t{1} << 48) - 1;  // the top two bytes are the unused ones, always zero
  std::memcpy(static_cast<void*>(&r), &word, sizeof r);
#else
  for (int i = 0; i < 6; ++i) {
    r.Bytes[i] = static_cast<uint8_t>(word >> (8 * i));
  }
#endif
  return r;
}

Real48 Real48FromBytes(const uint8_t bytes[6]);  // exact, bytes kept as given
void Real48ToBytes(Real48 value, uint8_t bytes[6]);
Real48 Real48FromInt(long value);
// Decimal text: an optional sign, then digits with at most one point, where the digits on
// either side of the point may be missing ("5.", ".5", "." all convert; "." gives 0). Any
// other text (empty, two points, blanks, an exponent, any other character) gives 0.
// The exact decimal value is rounded once, however many digits are given.
Real48 Real48FromText(const std::string& text);

// What a number text means (Real48FromNumberText).
struct Real48Number {
  bool IsNumber = false;   // the text has the form of a number
  bool OverRange = false;  // it rounds beyond the largest magnitude, which Value then holds
  Real48 Value;
};
// Decimal text as number files write it: an optional sign, digits with at most one point and
// at least one digit, then optionally e or E, an optional sign and digits ("12", "-2.5", ".5",
// "5.", "3e-2", "1E+30"). Nothing else is a number: no blanks, no "inf" or "nan", no
// hexadecimal. The exact value is rounded once, as by FromText, however many digits are given
// and however large the exponent.
Real48Number Real48FromNumberText(std::string_view text);
// The same into value and overRange (as Real48Number's fields), for readers of millions of
// numbers: false when the text is no number, value then 0.
bool Real48FromNumberText(std::string_view text, Real48& value, bool& overRange);
// The common short number that text starts with, as model files write millions of them: an
// optional sign, at most 15 digits with at most one point, and an exponent of at most 4 digits
// after e or E. Its length, with value set as Real48FromNumberText sets it for that text; 0 for
// any other start, and for the rare value that only the exact conversion rounds right (value is
// then unspecified). Whatever follows the number is the caller's to judge: "2.5x" gives 3.
size_t Real48FromShortNumber(std::string_view text, Real48& value);

// Exact: every 6-byte value is a normal double, whose bits are put together directly. Inline,
// as the model readers' geometry converts every coordinate of large models many times.
inline double Real48ToDouble(Real48 value) {
  const uint8_t* b = value.Bytes;
  if (b[0] == 0) {
    return 0.0;
  }
  const uint64_t fraction = uint64_t{b[1]} | uint64_t{b[2]} << 8 | uint64_t{b[3]} << 16 |
                            uint64_t{b[4]} << 24 | uint64_t{b[5] & 0x7Fu} << 32;
  const uint64_t exponent = uint64_t{b[0]} - 129 + 1023;
  const uint64_t bits = uint64_t{b[5] & 0x80u} << 56 | exponent << 52 | fraction << 13;
  double result = 0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}
// The double's exact value, taken from its bits, rounded once. A NaN or an infinity gives 0.
Real48 Real48FromDouble(double value);
// The same for a double that Real48ToDouble gave, quicker: its bits taken apart again as they
// were put together. Of a zero with stray bits, six zero bytes.
inline Real48 Real48FromItsDouble(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  if ((bits << 1) == 0) {
    return Real48{};
  }
  const uint64_t exponent = (bits >> 52 & 0x7FFu) - 1023 + 129;
  const uint64_t fraction = bits >> 13 & ((uint64_t{1} << 39) - 1);
  return Real48OfWord(exponent | fraction << 8 | (bits >> 63) << 47);
}

inline Real48 operator+(Real48 a, Real48 b) {
  return Real48OfWord(real48_words::Add(Real48Word(a), Real48Word(b)));
}
Real48 operator-(Real48 a, Real48 b);
inline Real48 operator*(Real48 a, Real48 b) {
  return Real48OfWord(real48_words::Multiply(Real48Word(a), Real48Word(b)));
}
// A zero divisor gives 0 for a zero dividend and the largest magnitude with the dividend's
// sign otherwise; callers never rely on this, they keep divisors away from 0.
Real48 operator/(Real48 a, Real48 b);
Real48 operator-(Real48 a);  // flips the sign bit; a zero gives six zero bytes
Real48& operator+=(Real48& a, Real48 b);
Real48& operator-=(Real48& a, Real48 b);
Real48& operator*=(Real48& a, Real48 b);
Real48& operator/=(Real48& a, Real48 b);

// Comparisons by value.
bool operator==(Real48 a, Real48 b);
bool operator!=(Real48 a, Real48 b);
bool operator<(Real48 a, Real48 b);
bool operator<=(Real48 a, Real48 b);
bool operator>(Real48 a, Real48 b);
bool operator>=(Real48 a, Real48 b);

// Sine and cosine of an angle in radians, each the 40-bit rounding of the true value. Exact
// for |x| < 2^30 up to results lying within about 2^-70 of a rounding tie; beyond 2^30 they
// fall back to the platform's long double functions (last bit not guaranteed).
Real48 Real48Sin(Real48 x);
Real48 Real48Cos(Real48 x);

// The nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3); the integer part,
// toward zero. Both saturate at the limits of long.
long Real48Round(Real48 value);
long Real48Trunc(Real48 value);

// Fixed-point text as a Pascal write of value:width:decimals gives it: the value rounded to
// `decimals` digits after the point (halves away from zero, on the exact value), a leading
// minus for a negative value, padded with blanks on the left to `width` characters and longer
// when it needs more. decimals 0 gives no point. A value that rounds to zero shows no minus.
// FormatReal48(50, 6, 2) is " 50.00", FormatReal48(-3.14159, 6, 2) is " -3.14".
std::string FormatReal48(Real48 value, int width, int decimals);
