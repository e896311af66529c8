#include "engine/reading/text_lines.h"

#include <limits>

bool ParseCoordinate(std::string_view word, Real48& value, bool& overRange) {
  // Straight from the decimal text: through a double it would be rounded twice.
  return Real48FromNumberText(word, value, overRange);
}

bool ParseInteger(std::string_view word, long& value) {
  size_t at = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    at = 1;
  }
  if (at == word.size()) {
    return false;
  }
  // Gathered as a negative number, which reaches one further than a positive one.
  constexpr long lowest = std::numeric_limits<long>::min();
  long magnitude = 0;
  for (; at < word.size(); ++at) {
    const char c = word[at];
    if (c < '0' || c > '9') {
      return false;
    }
    const int digit = c - '0';
    if (magnitude < (lowest + digit) / 10) {
      return false;
    }
    magnitude = magnitude * 10 - digit;
  }
  if (!negative && magnitude == lowest) {
    return false;
  }
  value = negative ? magnitude : -magnitude;
  return true;
}

bool IsCommentOrBlank(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) > ' ') {
      return c == '#';
    }
  }
  return true;
}
