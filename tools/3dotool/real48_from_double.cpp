#include "3dotool/real48_from_double.h"

#include <cmath>
#include <cstdio>
#include <vector>

double LargestReal48() {
  return std::ldexp(static_cast<double>((uint64_t{1} << 40) - 1), 87);
}

Real48 Real48FromDouble(double value) {
  // Every double is a finite decimal fraction of at most 1074 digits after the point, which the
  // C library prints exactly; the text conversion then rounds that exact value once. Going
  // through a shorter decimal would round twice and could move a tie.
  constexpr int exactDecimals = 1074;
  std::vector<char> text(exactDecimals + 64);
  std::snprintf(text.data(), text.size(), "%.*f", exactDecimals, value);
  return Real48FromText(text.data());
}
