// Exact conversions between the 6-byte real and decimal text.
#include <algorithm>

#include "model/natural.h"
#include "model/real48.h"
#include "model/real48_parts.h"

namespace {

struct DecimalText {
  bool Valid = false;
  bool Negative = false;
  Natural Digits;    // every digit, the point left out
  int Decimals = 0;  // how many of them stood after the point
};

DecimalText ParseDecimal(const std::string& text) {
  DecimalText d;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    d.Negative = text[i++] == '-';
  }
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      NaturalMulAdd(d.Digits, 10, static_cast<uint32_t>(c - '0'));
      if (seenPoint) {
        ++d.Decimals;
      }
    } else {
      return DecimalText{};
    }
  }
  d.Valid = true;
  return d;
}

Natural PowerOfTen(int exponent) {
  Natural n = NaturalFrom(1);
  for (int i = 0; i < exponent; ++i) {
    NaturalMulAdd(n, 10, 0);
  }
  return n;
}

}  // namespace

Real48 Real48FromText(const std::string& text) {
  DecimalText d = ParseDecimal(text);
  if (!d.Valid || NaturalIsZero(d.Digits)) {
    return Real48{};
  }
  Natural numerator = d.Digits;
  Natural denominator = PowerOfTen(d.Decimals);
  // Scale by 2^shift so that the quotient has 44 or 45 bits: enough for a sticky bit to stay
  // below the rounding position.
  constexpr int quotientBits = 45;
  int shift = quotientBits - 1 - (NaturalBitLength(numerator) - NaturalBitLength(denominator));
  if (shift >= 0) {
    NaturalShiftLeft(numerator, shift);
  } else {
    NaturalShiftLeft(denominator, -shift);
  }
  Uint128 quotient = 0;
  NaturalShiftLeft(denominator, quotientBits);
  for (int bit = quotientBits; bit >= 0; --bit) {
    if (NaturalCompare(numerator, denominator) >= 0) {
      NaturalSubtract(numerator, denominator);
      quotient |= Uint128{1} << bit;
    }
    NaturalShiftRight(denominator, 1);
  }
  if (!NaturalIsZero(numerator)) {
    quotient |= 1;
  }
  return Real48Round40(d.Negative, quotient, -shift);
}

std::string FormatReal48(Real48 value, int width, int decimals) {
  decimals = std::max(decimals, 0);
  Real48Parts p = Real48Split(value);
  // The magnitude times 10^decimals, rounded half up, is the digit string to show.
  Natural scaled = NaturalFrom(p.Mantissa);
  for (int i = 0; i < decimals; ++i) {
    NaturalMulAdd(scaled, 10, 0);
  }
  if (p.Exponent >= 0) {
    NaturalShiftLeft(scaled, p.Exponent);
  } else {
    Natural half = NaturalFrom(1);
    NaturalShiftLeft(half, -p.Exponent - 1);
    NaturalAdd(scaled, half);
    NaturalShiftRight(scaled, -p.Exponent);
  }
  bool showMinus = p.Negative && !NaturalIsZero(scaled);
  std::string digits;
  while (!NaturalIsZero(scaled)) {
    digits.push_back(static_cast<char>('0' + NaturalDivSmall(scaled, 10)));
  }
  while (static_cast<int>(digits.size()) < decimals + 1) {
    digits.push_back('0');
  }
  std::reverse(digits.begin(), digits.end());
  if (decimals > 0) {
    digits.insert(digits.end() - decimals, '.');
  }
  if (showMinus) {
    digits.insert(digits.begin(), '-');
  }
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, width - digits.size(), ' ');
  }
  return digits;
}
