// The quick conversion of the short numbers that model files hold by the million, which the
// exact conversion (real48_decimal.cpp) takes over for every other text.
#include <cstring>
#include <string_view>

#include "model/digit_words.h"
#include "model/real48.h"
#include "model/real48_parts.h"

namespace {

// Powers of ten that a double holds exactly: 10^0 to 10^22.
constexpr double ExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The doubles nearest 10^0 to 10^-22.
constexpr double NearestInverseTens[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                         1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                         1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
// How near, in a double's last bits, a product may come to a 40-bit midpoint before the
// division is asked: more than the two its error reaches.
constexpr uint64_t MultiplyMargin = 4;

// 10^0 to 10^7.
constexpr uint64_t SmallTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// (-1)^negative * digits * 10^power rounded once to the 6-byte real, for digits < 2^53; false
// when only the exact conversion rounds it right.
//
// Without the long division: digits * 10^p or digits / 10^-p with |p| <= 22, both exact doubles,
// is rounded once by the machine to 53 bits (the quotient taken from a product where that is
// certain to give the same bits). Rounding that to 40 bits gives the exact value's
// rounding unless it lies just halfway between two 40-bit values (a 40-bit midpoint lying
// strictly between the exact value and its 53-bit rounding would be the nearer 53-bit number
// itself); that case is left to the exact conversion.
bool RoundDecimal(bool negative, uint64_t digits, long long power, Real48& value) {
  if (power < -22 || power > 22) {
    return false;
  }
  if (digits == 0) {
    value = Real48{};
    return true;
  }
  constexpr int cutBits = 52 - (Real48Bits - 1);  // the double's bits below the 40 kept
  constexpr uint64_t cut = (uint64_t{1} << cutBits) - 1;
  constexpr uint64_t half = uint64_t{1} << (cutBits - 1);
  double magnitude = 0;
  uint64_t bits = 0;
  if (power >= 0) {
    magnitude = static_cast<double>(digits) * ExactTens[power];
    std::memcpy(&bits, &magnitude, sizeof bits);
  } else {
    // The product by 10^p's nearest double: its two roundings, each by at most half a part in
    // 2^53, leave it within two of its last bits of the quotient, so its 40 bits round as the
    // quotient's unless a 40-bit midpoint lies that near. Only then, rarely, does the division
    // decide, which takes several times as long.
    magnitude = static_cast<double>(digits) * NearestInverseTens[-power];
    std::memcpy(&bits, &magnitude, sizeof bits);
    if ((bits & cut) - (half - MultiplyMargin) <= 2 * MultiplyMargin) {
      magnitude = static_cast<double>(digits) / ExactTens[-power];
      std::memcpy(&bits, &magnitude, sizeof bits);
    }
  }
  if ((bits & cut) == half) {
    return false;
  }
  // To nearest: a carry out of the fraction goes into the exponent, as it should. The value lies
  // between 10^-22 and 10^37, well inside the 6-byte range, so nothing saturates or flushes.
  const uint64_t rounded = (bits + half) >> cutBits;
  constexpr uint64_t exponentShift = 1023 - 129;  // double's bias, the 6-byte real's
  const uint64_t biased = (rounded >> (Real48Bits - 1)) - exponentShift;
  const uint64_t fraction = rounded & ((uint64_t{1} << (Real48Bits - 1)) - 1);
  value = Real48OfWord(biased | fraction << 8 | (negative ? uint64_t{1} << 47 : 0));
  return true;
}

// The digits from p on gathered into digits (wrapping past 19 of them, which the caller refuses
// anyway); the first character that is not a digit.
const char* GatherDigits(const char* p, const char* end, uint64_t& digits) {
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) {
      break;
    }
    digits = digits * 10 + digit;
  }
  return p;
}

// Any short number, a character at a time: an optional sign, at most 15 digits with at most one
// point, an exponent of at most 4 digits. Out of line, so that the common form's registers stay
// its own.
__attribute__((noinline)) size_t ScannedNumber(const char* begin, const char* end, Real48& value) {
  const char* p = begin;
  const bool negative = p < end && *p == '-';
  p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
  uint64_t digits = 0;
  const char* const first = p;
  p = GatherDigits(p, end, digits);
  long long count = p - first;
  long long power = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    p = GatherDigits(p, end, digits);
    count += p - fraction;
    power = fraction - p;
  }
  if (count == 0 || count > 15) {
    return 0;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool down = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
    uint64_t exponent = 0;
    const char* const exponentDigits = p;
    p = GatherDigits(p, end, exponent);
    if (p - exponentDigits < 1 || p - exponentDigits > 4) {
      return 0;
    }
    power += down ? -static_cast<long long>(exponent) : static_cast<long long>(exponent);
  }
  return RoundDecimal(negative, digits, power, value) ? static_cast<size_t>(p - begin) : 0;
}

// How far the common form may be looked at: a sign, 7 digits, a point and a load of 8 bytes.
constexpr size_t CommonReach = 17;

// The common coordinate at p, with at least CommonReach bytes readable: an optional sign, at
// most 7 digits, then a point and at most 7 more, no exponent, in two loads of eight bytes. Its
// length, or 0 for any other text (left to ScannedNumber).
size_t CommonNumber(const char* begin, Real48& value) {
  const char* p = begin;
  const bool negative = *p == '-';
  p += *p == '-' || *p == '+' ? 1 : 0;
  int whole = 0;
  const uint64_t wholeValues = DigitValues(p, whole);
  if (whole == 8) {
    return 0;
  }
  p += whole;
  int fraction = 0;
  uint64_t fractionValues = 0;
  if (*p == '.') {
    fractionValues = DigitValues(p + 1, fraction);
    if (fraction == 8) {
      return 0;
    }
    p += 1 + fraction;
  }
  const int count = whole + fraction;
  if (count == 0 || *p == 'e' || *p == 'E') {
    return 0;
  }
  // Both parts' digits side by side in one word when they fit, for one putting together.
  const uint64_t wholeKept = whole == 0 ? 0 : wholeValues << (8 * (8 - whole)) >> (8 * (8 - whole));
  uint64_t digits = 0;
  if (count <= 8) {
    digits = NumberOfDigits(fraction == 0 ? wholeKept : wholeKept | fractionValues << (8 * whole),
                            count);
  } else {
    digits = NumberOfDigits(wholeKept, whole) * SmallTens[fraction] +
             NumberOfDigits(fractionValues, fraction);
  }
  return RoundDecimal(negative, digits, -fraction, value) ? static_cast<size_t>(p - begin) : 0;
}

}  // namespace

size_t Real48FromShortNumber(std::string_view text, Real48& value) {
  if (DigitWordsWork && text.size() >= CommonReach) {
    const size_t length = CommonNumber(text.data(), value);
    if (length > 0) {
      return length;
    }
  }
  return ScannedNumber(text.data(), text.data() + text.size(), value);
}
