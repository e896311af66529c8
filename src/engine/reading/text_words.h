// The words of a text and the numbers in them: words read a line at a time, for the formats whose
// items may run over lines, and the numbers the exchange format readers and the commands take
// from words.
#pragma once

#include <string>
#include <string_view>

#include "engine/reading/byte_stream.h"
#include "model/real48.h"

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

// A decimal number filling the whole word ("1", "-2.5", "3e-2"), rounded once to the 6-byte
// real; false otherwise. overRange is set when it rounds beyond the largest an object holds
// (value is then that largest).
bool ParseCoordinate(std::string_view word, Real48& value, bool& overRange);

// A whole-word integer within long's range; false otherwise.
bool ParseInteger(std::string_view word, long& value);

// Whether the line, past blanks, starts with '#' or holds nothing.
bool IsCommentOrBlank(std::string_view line);
