// Numbers in the words of a text, shared by the exchange format readers and the commands.
#pragma once

#include <string>
#include <string_view>

#include "model/real48.h"

// A decimal number filling the whole word ("1", "-2.5", "3e-2"), rounded once to the 6-byte
// real; false otherwise. overRange is set when it rounds beyond the largest an object holds
// (value is then that largest).
bool ParseCoordinate(std::string_view word, Real48& value, bool& overRange);

// A whole-word integer within long's range; false otherwise.
bool ParseInteger(std::string_view word, long& value);

// Whether the line, past blanks, starts with '#' or holds nothing.
bool IsCommentOrBlank(std::string_view line);
