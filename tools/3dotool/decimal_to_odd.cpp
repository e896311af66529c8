#include "3dotool/decimal_to_odd.h"

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// strtod rounds in the current rounding mode (as the C library documents for glibc).
double ParseRounding(const std::string& word, int mode) {
  const int saved = std::fegetround();
  std::fesetround(mode);
  const double value = std::strtod(word.c_str(), nullptr);
  std::fesetround(saved);
  return value;
}

bool LastBitOdd(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & 1) != 0;
}

}  // namespace

double DecimalRoundedToOdd(const std::string& word) {
  const double below = ParseRounding(word, FE_DOWNWARD);
  const double above = ParseRounding(word, FE_UPWARD);
  if (below == above) {
    return below;  // exact
  }
  return LastBitOdd(below) ? below : above;  // neighbours: one of them is odd
}
