// Names and other outside text made safe to show on a terminal or to write into a comment line.
#pragma once

#include <string>

// The text with every control character escaped, so that a name cannot break a line or send a
// terminal its commands: \n, \r, \t and \\ for a newline, carriage return, tab and backslash,
// \xHH for any other control character (C0, DEL, and the C1 controls U+0080 to U+009F, byte by
// byte) and for each byte that is not part of a UTF-8 character. Everything else, letters of any
// script included, stays as it is.
std::string EscapeControls(const std::string& text);
