/*
 * Writes a double as the shortest text that reads back unchanged.
 */
#include "3dotool/number_text.h"

#include <charconv>

std::string ShortestText(double value) {
  char text[64];
  // Adding 0.0 turns -0.0 into 0.0, so no "-0" is printed.
  const auto result = std::to_chars(text, text + sizeof text, value + 0.0);
  return std::string(text, result.ptr);
}
