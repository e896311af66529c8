// Exact conversions between the 6-byte real and decimal text.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/natural.h"
#include "model/real48.h"
#include "model/real48_decimal.h"
#include "model/real48_parts.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the digits with at most one point that start at `from`, and how many digits
// they hold.
size_t MantissaLength(std::string_view text, size_t from, size_t& digits) {
  digits = 0;
  bool seenPoint = false;
  size_t i = from;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else if (IsDigit(text[i])) {
      ++digits;
    } else {
      break;
    }
  }
  return i - from;
}

// Whether the text starts with a sign, which is skipped.
bool TakeSign(std::string_view text, size_t& at) {
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    return text[at++] == '-';
  }
  return false;
}

// The digits of an exponent as a number; beyond 10^15 it is past either end of the range
// anyway, so it stops growing there.
long long ExponentValue(std::string_view digits) {
  constexpr long long limit = 1000000000000000;
  long long value = 0;
  for (char c : digits) {
    value = std::min(limit, value * 10 + (c - '0'));
  }
  return value;
}

}  // namespace

Real48 Real48FromText(const std::string& text) {
  size_t at = 0;
  const bool negative = TakeSign(text, at);
  size_t digits = 0;
  if (at + MantissaLength(text, at, digits) != text.size()) {
    return Real48{};
  }
  bool overRange = false;
  return Real48FromDecimal(negative, std::string_view(text).substr(at), 0, overRange);
}

Real48Number Real48FromNumberText(std::string_view text) {
  Real48Number number;
  number.IsNumber = Real48FromNumberText(text, number.Value, number.OverRange);
  return number;
}

bool Real48FromNumberText(std::string_view text, Real48& value, bool& overRange) {
  overRange = false;
  if (!text.empty() && Real48FromShortNumber(text, value) == text.size()) {
    return true;
  }
  value = Real48{};
  size_t at = 0;
  const bool negative = TakeSign(text, at);
  size_t digits = 0;
  const size_t length = MantissaLength(text, at, digits);
  const std::string_view mantissa = text.substr(at, length);
  at += length;
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool down = TakeSign(text, at);
    const std::string_view power = text.substr(at);
    if (power.empty() || !std::all_of(power.begin(), power.end(), IsDigit)) {
      return false;
    }
    exponent = down ? -ExponentValue(power) : ExponentValue(power);
    at = text.size();
  }
  if (digits == 0 || at != text.size()) {
    return false;
  }
  value = Real48FromDecimal(negative, mantissa, exponent, overRange);
  return true;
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
