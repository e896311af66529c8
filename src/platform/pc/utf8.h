// UTF-8, the encoding of the source files and key scripts, and its way into code page 866.
#pragma once

#include <cstddef>
#include <string>

// One UTF-8 character from text at i, advancing i past it; false, with i where it was, when the
// bytes there are not UTF-8: strictly, so an overlong form, a surrogate (U+D800 to U+DFFF) or a
// code point past U+10FFFF is refused like any stray byte.
bool DecodeUtf8(const std::string& text, size_t& i, char32_t& out);
// Whether the whole text is UTF-8 in that strict sense.
bool IsUtf8(const std::string& text);
// The text in code page 866: each character by UnicodeToCp866, '?' for one the code page lacks
// or for bytes that are not UTF-8. For writing the system's Russian texts readably in source.
std::string Cp866FromUtf8(const std::string& text);
