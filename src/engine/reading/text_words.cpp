/*
 * Splits a text into words that may run over lines, and turns single words into numbers. A
 * TextWords holds the unread rest of one line: NextTextWord takes words from that rest and calls
 * NextWordLine for a new line once it is used up.
 */
#include "engine/reading/text_words.h"

#include <limits>

TextWords WordsOf(StreamBuffer& in, char comment) {
  TextWords words;
  words.In = &in;
  words.Comment = comment;
  return words;
}

bool NextWordLine(TextWords& words) {
  std::string_view line;
  while (NextLine(*words.In, line)) {
    if (words.Comment != '\0') {
      line = line.substr(0, line.find(words.Comment));
    }
    // The search for a word eats into the view it is given, so it runs on a copy and Rest still
    // begins with that word.
    std::string_view probe = line;
    if (!NextWord(probe).empty()) {
      words.Rest = line;
      return true;
    }
  }
  words.Rest = std::string_view();
  return false;
}

std::string_view NextTextWord(TextWords& words) {
  for (;;) {
    const std::string_view word = NextWord(words.Rest);
    if (!word.empty() || !NextWordLine(words)) {
      return word;
    }
  }
}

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
    // This keeps the next step from overflowing. With a 32-bit long the lowest is -2147483648:
    // after -214748364 the digit 8 still passes, while 9 makes the bound -214748363 and the word
    // is refused.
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
    // Without the cast, bytes from 0x80 up would count as blanks where char is signed.
    if (static_cast<unsigned char>(c) > ' ') {
      return c == '#';
    }
  }
  return true;
}
