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

// Powers of ten that a double holds exactly: 10^0 to 10^22.
constexpr double ExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common short number, as model files write millions of them, without the long division:
// d * 10^p or d / 10^-p with d < 2^53 and |p| <= 22, both exact doubles, is rounded once by the
// machine to 53 bits. Rounding that to 40 bits gives the exact value's rounding unless it lies
// just halfway between two 40-bit values (a 40-bit midpoint lying strictly between the exact
// value and its 53-bit rounding would be the nearer 53-bit number itself); that case, and
// every other text, is left to the exact conversion. False when it is left.
bool QuickNumber(std::string_view text, Real48Number& number) {
  size_t at = 0;
  const bool negative = TakeSign(text, at);
  uint64_t digits = 0;
  int count = 0;
  int point = -1;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (IsDigit(c)) {
      if (++count > 15) {
        return false;
      }
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
    } else if (c == '.' && point < 0) {
      point = count;
    } else {
      break;
    }
  }
  long long power = point < 0 ? 0 : point - count;
  if (at < text.size()) {
    size_t e = at + 1;
    if (count == 0 || (text[at] != 'e' && text[at] != 'E')) {
      return false;
    }
    const bool down = TakeSign(text, e);
    const std::string_view exponent = text.substr(e);
    if (exponent.empty() || exponent.size() > 4 ||
        !std::all_of(exponent.begin(), exponent.end(), IsDigit)) {
      return false;
    }
    const long long value = ExponentValue(exponent);
    power += down ? -value : value;
  }
  if (count == 0 || power < -22 || power > 22) {
    return false;
  }
  const double magnitude = power >= 0 ? static_cast<double>(digits) * ExactTens[power]
                                      : static_cast<double>(digits) / ExactTens[-power];
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  constexpr uint64_t cut = (uint64_t{1} << 13) - 1;  // the bits below the 40 kept
  if (digits != 0 && (bits & cut) == (uint64_t{1} << 12)) {
    return false;
  }
  number.IsNumber = true;
  number.OverRange = false;  // at most about 10^38, at least 10^-22
  number.Value = digits == 0 ? Real48{} : Real48FromDouble(negative ? -magnitude : magnitude);
  return true;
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
  if (QuickNumber(text, number)) {
    return number;
  }
  const std::string_view view(text);
  size_t at = 0;
  const bool negative = TakeSign(view, at);
  size_t digits = 0;
  const size_t length = MantissaLength(view, at, digits);
  const std::string_view mantissa = view.substr(at, length);
  at += length;
  long long exponent = 0;
  if (at < view.size() && (view[at] == 'e' || view[at] == 'E')) {
    ++at;
    const bool down = TakeSign(view, at);
    const std::string_view power = view.substr(at);
    if (power.empty() || !std::all_of(power.begin(), power.end(), IsDigit)) {
      return Real48Number{};
    }
    exponent = down ? -ExponentValue(power) : ExponentValue(power);
    at = view.size();
  }
  if (digits == 0 || at != view.size()) {
    return number;
  }
  number.IsNumber = true;
  number.Value = Real48FromDecimal(negative, mantissa, exponent, number.OverRange);
  return number;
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
