#include "model/real48_decimal.h"

#include <algorithm>
#include <cstring>

#include "model/natural.h"
#include "model/real48_parts.h"

namespace {

// Enough significant digits to decide every rounding: a tie between neighbouring 6-byte values,
// or a bound of the range, has at most about 131 significant digits, so the digits past the
// 200th can only tell that the value lies a little above what the first 200 say, which a sticky
// bit records.
constexpr int KeptDigits = 200;

// Powers of ten of the leading digit beyond which nothing needs computing: from 10^39 on a value
// is over the largest (about 1.7 * 10^38), and below 10^-40 everything rounds to 0 (2^-129 is
// about 1.5 * 10^-39).
constexpr long long LargestLead = 38;
constexpr long long SmallestLead = -40;

// Halfway between the largest value, (2^40 - 1) * 2^87, and 2^127: from here on a value rounds
// beyond the largest (the tie goes to the even 2^127). It is 0.1701...464 * 10^39.
constexpr char OverRangeDigits[] = "170141183460391860479231967448702910464";

// The significant digits of a decimal, from its first nonzero digit to its last, as far as
// KeptDigits reach.
struct Significand {
  char Digits[KeptDigits];
  int Count = 0;       // how many are kept
  bool Cut = false;    // nonzero digits followed that were not kept
  long long Lead = 0;  // the power of ten of the first
  bool IsZero = true;
};

Significand SignificandOf(std::string_view mantissa, long long exponent) {
  Significand s;
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return s;
  }
  const size_t last = mantissa.find_last_of("123456789");
  s.IsZero = false;
  const long long whole = static_cast<long long>(point);
  const long long at = static_cast<long long>(first);
  s.Lead = exponent + (at < whole ? whole - 1 - at : whole - at);
  for (size_t i = first; i <= last; ++i) {
    if (mantissa[i] == '.') {
      continue;
    }
    if (s.Count == KeptDigits) {
      s.Cut = true;  // the last digit is not zero, so something nonzero is left out
      break;
    }
    s.Digits[s.Count++] = mantissa[i];
  }
  return s;
}

// Whether the value rounds to a magnitude beyond the largest.
bool RoundsOverRange(const Significand& s) {
  if (s.Lead != LargestLead) {
    return s.Lead > LargestLead;
  }
  const int length = static_cast<int>(sizeof OverRangeDigits - 1);
  const int common = std::min(s.Count, length);
  const int order = std::memcmp(s.Digits, OverRangeDigits, static_cast<size_t>(common));
  if (order != 0) {
    return order > 0;
  }
  // Neither ends in a zero, so the one with more digits is the larger.
  return s.Count >= length || s.Cut;
}

// 10^0 to 10^19, every power of ten that 64 bits hold.
struct PowerTable {
  uint64_t Of[20] = {};
};

constexpr PowerTable MakePowersOfTen() {
  PowerTable table;
  uint64_t power = 1;
  for (uint64_t& entry : table.Of) {
    entry = power;
    power *= 10;  // wraps once, past the last entry, unused
  }
  return table;
}

constexpr PowerTable PowersOfTen = MakePowersOfTen();

int BitLength(uint64_t n) {
  return n == 0 ? 0 : 64 - __builtin_clzll(n);
}

// At most 19 digits times a power of ten of at most 19: the common coordinate, in machine
// words alone. False when the value is not of that kind.
bool RoundSmall(bool negative, const Significand& s, Real48& result) {
  if (s.Count > 19 || s.Cut) {
    return false;
  }
  uint64_t digits = 0;
  for (int i = 0; i < s.Count; ++i) {
    digits = digits * 10 + static_cast<uint64_t>(s.Digits[i] - '0');
  }
  const long long power = s.Lead - s.Count + 1;  // of the last digit
  if (power >= 0 && power <= 19) {
    result = Real48Round40(negative, Uint128{digits} * PowersOfTen.Of[power], 0);
    return true;
  }
  if (power < 0 && power >= -19) {
    // The quotient to at least 45 bits, the remainder as a sticky bit below them.
    const uint64_t divisor = PowersOfTen.Of[-power];
    const int shift = std::max(0, 45 + BitLength(divisor) - BitLength(digits));
    const Uint128 dividend = Uint128{digits} << shift;
    Uint128 quotient = dividend / divisor;
    if (dividend % divisor != 0) {
      quotient |= 1;
    }
    result = Real48Round40(negative, quotient, -shift);
    return true;
  }
  return false;
}

void MultiplyByPowerOfTen(Natural& n, long long power) {
  for (; power >= 9; power -= 9) {
    NaturalMulAdd(n, 1000000000, 0);
  }
  NaturalMulAdd(n, static_cast<uint32_t>(PowersOfTen.Of[power]), 0);
}

// Any significand, by long division of big naturals.
Real48 RoundLarge(bool negative, const Significand& s) {
  Natural numerator;
  for (int i = 0; i < s.Count; i += 9) {
    const int chunk = std::min(9, s.Count - i);
    uint32_t value = 0;
    for (int j = 0; j < chunk; ++j) {
      value = value * 10 + static_cast<uint32_t>(s.Digits[i + j] - '0');
    }
    NaturalMulAdd(numerator, static_cast<uint32_t>(PowersOfTen.Of[chunk]), value);
  }
  Natural denominator = NaturalFrom(1);
  const long long power = s.Lead - s.Count + 1;
  MultiplyByPowerOfTen(power >= 0 ? numerator : denominator, power >= 0 ? power : -power);
  // Scale by 2^shift so that the quotient has 44 or 45 bits: enough for a sticky bit to stay
  // below the rounding position.
  constexpr int quotientBits = 45;
  const int shift =
      quotientBits - 1 - (NaturalBitLength(numerator) - NaturalBitLength(denominator));
  NaturalShiftLeft(shift >= 0 ? numerator : denominator, shift >= 0 ? shift : -shift);
  Uint128 quotient = 0;
  NaturalShiftLeft(denominator, quotientBits);
  for (int bit = quotientBits; bit >= 0; --bit) {
    if (NaturalCompare(numerator, denominator) >= 0) {
      NaturalSubtract(numerator, denominator);
      quotient |= Uint128{1} << bit;
    }
    NaturalShiftRight(denominator, 1);
  }
  if (!NaturalIsZero(numerator) || s.Cut) {
    quotient |= 1;
  }
  return Real48Round40(negative, quotient, -shift);
}

}  // namespace

Real48 Real48FromDecimal(bool negative, std::string_view mantissa, long long exponent,
                         bool& overRange) {
  // Far past either end of the range whatever the mantissa's length; and no overflow below.
  constexpr long long farOut = 1000000000000000;
  const Significand s = SignificandOf(mantissa, std::clamp(exponent, -farOut, farOut));
  overRange = !s.IsZero && RoundsOverRange(s);
  if (s.IsZero || s.Lead < SmallestLead) {
    return Real48{};
  }
  if (overRange) {
    return Real48Round40(negative, 1, 1000);  // saturates
  }
  Real48 result;
  if (RoundSmall(negative, s, result)) {
    return result;
  }
  return RoundLarge(negative, s);
}
