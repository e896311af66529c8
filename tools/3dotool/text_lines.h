// Line and token reading shared by the exchange format readers.
#pragma once

#include <string>
#include <vector>

#include "model/real48.h"

// The lines of a text, each without its line break (LF or CR LF) and without a comment from '#'
// to its end.
std::vector<std::string> CommentFreeLines(const std::string& text);

// The words of a line, split at blanks and tabs.
std::vector<std::string> SplitWords(const std::string& line);

// A decimal number filling the whole word ("1", "-2.5", "3e-2"), rounded once to the 6-byte
// real; false otherwise. overRange is set when it rounds beyond the largest an object holds
// (value is then that largest).
bool ParseCoordinate(const std::string& word, Real48& value, bool& overRange);

// A whole-word integer within long's range; false otherwise.
bool ParseInteger(const std::string& word, long& value);
