// The words of a text read a line at a time, for the formats whose items may run over lines.
#pragma once

#include <string_view>

#include "engine/reading/byte_stream.h"

struct TextWords {
  StreamBuffer* In = nullptr;
  char Comment = '\0';    // starts a comment to the end of the line; '\0' for none
  std::string_view Rest;  // what is left of the current line
};

TextWords WordsOf(StreamBuffer& in, char comment);

// The next word, across lines; empty at the end of the text (or when a read failed: the
// buffer's Failure says so). The line it stands on is In->Line.
std::string_view NextTextWord(TextWords& words);

// Moves on to the next line that holds a word, its rest in Rest; false at the end.
bool NextWordLine(TextWords& words);

// Drops what is left of the current line.
inline void SkipLineRest(TextWords& words) {
  words.Rest = std::string_view();
}
