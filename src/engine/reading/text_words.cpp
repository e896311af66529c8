#include "engine/reading/text_words.h"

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
