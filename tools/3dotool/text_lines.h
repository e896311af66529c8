// Line and token reading shared by the exchange format readers.
#pragma once

#include <string>
#include <vector>

// The lines of a text, each without its line break (LF or CR LF) and without a comment from '#'
// to its end.
std::vector<std::string> CommentFreeLines(const std::string& text);

// The words of a line, split at blanks and tabs.
std::vector<std::string> SplitWords(const std::string& line);

// A finite decimal number filling the whole word ("1", "-2.5", "3e-2"); false otherwise. The
// value is the decimal rounded to odd (decimal_to_odd.h), so that bringing it into the 6-byte
// real rounds the decimal once.
bool ParseCoordinate(const std::string& word, double& value);

// A whole-word integer within long's range; false otherwise.
bool ParseInteger(const std::string& word, long& value);
