#include "fuzz/exact_real48.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Exponents beyond this are kept at it: with the few hundred digits of an input the value is
// then far beyond every limit either way, and the powers of ten stay small.
constexpr long ExponentClamp = 100000;

struct Integer {
  mpz_t Value;
  Integer() { mpz_init(Value); }
  ~Integer() { mpz_clear(Value); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;
};

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with at most one point from i; counts the digits after the point.
size_t ReadDigits(const std::string& text, size_t i, ExactDecimal& value, size_t& count) {
  bool point = false;
  count = 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && !point) {
      point = true;
    } else if (Digit(text[i])) {
      value.Digits += text[i];
      value.Exponent -= point ? 1 : 0;
      ++count;
    } else {
      break;
    }
  }
  return i;
}

size_t ReadSign(const std::string& text, size_t i, bool& negative) {
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    return i + 1;
  }
  return i;
}

// The number of decimal digits before the point of the magnitude, roughly: its power of ten.
long DecimalMagnitude(const ExactDecimal& value) {
  const size_t first = value.Digits.find_first_not_of('0');
  return static_cast<long>(value.Digits.size() - first) + value.Exponent;
}

bool IsZero(const ExactDecimal& value) {
  return value.Digits.find_first_not_of('0') == std::string::npos;
}

// The magnitude as the fraction numerator / denominator.
void AsFraction(const ExactDecimal& value, Integer& numerator, Integer& denominator) {
  mpz_set_str(numerator.Value, value.Digits.c_str(), 10);
  mpz_set_ui(denominator.Value, 1);
  Integer power;
  mpz_ui_pow_ui(power.Value, 10, static_cast<unsigned long>(std::labs(value.Exponent)));
  mpz_mul(value.Exponent >= 0 ? numerator.Value : denominator.Value,
          value.Exponent >= 0 ? numerator.Value : denominator.Value, power.Value);
}

// Compares numerator / denominator with 2^shift.
int CompareFractionWithPower(const Integer& numerator, const Integer& denominator, long shift) {
  Integer left, right;
  mpz_set(left.Value, numerator.Value);
  mpz_set(right.Value, denominator.Value);
  mpz_mul_2exp(shift >= 0 ? right.Value : left.Value, shift >= 0 ? right.Value : left.Value,
               static_cast<mp_bitcnt_t>(std::labs(shift)));
  return mpz_cmp(left.Value, right.Value);
}

// Compares the magnitude with 2^shift * (multiple), multiple a small integer.
int CompareWithPower(const ExactDecimal& value, long shift, long multiple) {
  Integer numerator, denominator, bound;
  AsFraction(value, numerator, denominator);
  mpz_set_si(bound.Value, multiple);
  mpz_mul(bound.Value, bound.Value, denominator.Value);
  if (shift >= 0) {
    mpz_mul_2exp(bound.Value, bound.Value, static_cast<mp_bitcnt_t>(shift));
  } else {
    mpz_mul_2exp(numerator.Value, numerator.Value, static_cast<mp_bitcnt_t>(-shift));
  }
  return mpz_cmp(numerator.Value, bound.Value);
}

void LargestBytes(bool negative, uint8_t bytes[6]) {
  bytes[0] = 255;
  std::memset(bytes + 1, 0xFF, 4);
  bytes[5] = static_cast<uint8_t>(0x7F | (negative ? 0x80 : 0));
}

void Clamp(ExactDecimal& value) {
  value.Exponent = std::max(-ExponentClamp, std::min(ExponentClamp, value.Exponent));
}

// The positive fraction numerator / denominator rounded to 40 bits, ties to even, into bytes
// (saturated beyond the largest, 0 below 2^-128).
void RoundFraction(bool negative, Integer& numerator, Integer& denominator, uint8_t bytes[6]) {
  // E with 2^E <= value < 2^(E+1).
  long e = static_cast<long>(mpz_sizeinbase(numerator.Value, 2)) -
           static_cast<long>(mpz_sizeinbase(denominator.Value, 2));
  if (CompareFractionWithPower(numerator, denominator, e) < 0) {
    --e;
  }
  // The 40-bit mantissa: value * 2^(39 - E), rounded to nearest, ties to even.
  const long shift = 39 - e;
  mpz_mul_2exp(shift >= 0 ? numerator.Value : denominator.Value,
               shift >= 0 ? numerator.Value : denominator.Value,
               static_cast<mp_bitcnt_t>(std::labs(shift)));
  Integer quotient, remainder;
  mpz_tdiv_qr(quotient.Value, remainder.Value, numerator.Value, denominator.Value);
  mpz_mul_2exp(remainder.Value, remainder.Value, 1);
  const int half = mpz_cmp(remainder.Value, denominator.Value);
  if (half > 0 || (half == 0 && mpz_odd_p(quotient.Value))) {
    mpz_add_ui(quotient.Value, quotient.Value, 1);
  }
  uint64_t mantissa = mpz_get_ui(quotient.Value);
  if (mantissa == (uint64_t{1} << 40)) {
    mantissa >>= 1;
    ++e;
  }
  const long biased = e + 129;
  if (biased < 1) {
    return;
  }
  if (biased > 255) {
    LargestBytes(negative, bytes);
    return;
  }
  const uint64_t fraction = mantissa - (uint64_t{1} << 39);
  bytes[0] = static_cast<uint8_t>(biased);
  for (int i = 0; i < 5; ++i) {
    bytes[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  }
  bytes[5] = static_cast<uint8_t>((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
}

}  // namespace

bool ParsePlainDecimal(const std::string& text, ExactDecimal& value) {
  value = ExactDecimal{};
  size_t count = 0;
  const size_t end = ReadDigits(text, ReadSign(text, 0, value.Negative), value, count);
  if (value.Digits.empty()) {
    value.Digits = "0";
  }
  return end == text.size();
}

bool ParseScientificDecimal(const std::string& text, ExactDecimal& value) {
  value = ExactDecimal{};
  size_t count = 0;
  size_t i = ReadDigits(text, ReadSign(text, 0, value.Negative), value, count);
  if (count == 0) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    bool negative = false;
    size_t j = ReadSign(text, i + 1, negative);
    long exponent = 0;
    const size_t start = j;
    for (; j < text.size() && Digit(text[j]); ++j) {
      exponent = std::min(ExponentClamp * 10, exponent * 10 + (text[j] - '0'));
    }
    if (j == start) {
      return false;
    }
    value.Exponent += negative ? -exponent : exponent;
    i = j;
  }
  Clamp(value);
  return i == text.size();
}

bool RoundsBeyondLargestReal48(const ExactDecimal& value) {
  if (IsZero(value) || DecimalMagnitude(value) < 30) {
    return false;
  }
  if (DecimalMagnitude(value) > 45) {
    return true;
  }
  return CompareWithPower(value, 86, (1L << 41) - 1) >= 0;
}

void ExactReal48Bytes(const ExactDecimal& value, uint8_t bytes[6]) {
  std::memset(bytes, 0, 6);
  if (IsZero(value) || DecimalMagnitude(value) < -60) {
    return;  // far below 2^-128
  }
  if (DecimalMagnitude(value) > 60) {
    LargestBytes(value.Negative, bytes);  // far beyond the largest: saturated
    return;
  }
  Integer numerator, denominator;
  AsFraction(value, numerator, denominator);
  RoundFraction(value.Negative, numerator, denominator, bytes);
}

void ExactReal48BytesOfDouble(double value, uint8_t bytes[6]) {
  std::memset(bytes, 0, 6);
  if (value == 0) {
    return;
  }
  mpq_t exact;
  mpq_init(exact);
  mpq_set_d(exact, std::fabs(value));  // exact: a double is a fraction of a power of two
  Integer numerator, denominator;
  mpz_set(numerator.Value, mpq_numref(exact));
  mpz_set(denominator.Value, mpq_denref(exact));
  mpq_clear(exact);
  RoundFraction(value < 0, numerator, denominator, bytes);
}
