#include "engine/writing/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string ShortestText(double value) {
  char text[64];
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(text, text + sizeof text, value + 0.0);
  return std::string(text, result.ptr);
#else
  // A library without to_chars for doubles (emscripten's, for the web page, whose import writes
  // no numbers): the fewest %g digits that read back.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value + 0.0);
    if (std::strtod(text, nullptr) == value) {
      break;
    }
  }
  return text;
#endif
}
