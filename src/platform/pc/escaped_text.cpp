/*
 * Walks the text one UTF-8 character at a time, copying printable ones whole and replacing
 * controls and undecodable bytes with escapes.
 */
#include "platform/pc/escaped_text.h"

#include <cstdio>

#include "platform/pc/utf8.h"

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  // Room for a backslash, x, two digits and the terminating NUL.
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

void AppendAscii(std::string& out, unsigned char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F) {
    AppendHex(out, c);
  } else {
    out += static_cast<char>(c);
  }
}

}  // namespace

std::string EscapeControls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      AppendAscii(out, c);
      ++i;
      continue;
    }
    const size_t start = i;
    char32_t u = 0;
    if (!DecodeUtf8(text, i, u)) {
      AppendHex(out, c);
      // Only one byte is given up, wherever the decoder left i, so a good character right after a
      // bad byte still decodes.
      i = start + 1;
    } else if (u < 0xA0) {
      // U+0085 is stored as C2 85 and comes out as \xc2\x85.
      for (size_t k = start; k < i; ++k) {
        AppendHex(out, static_cast<unsigned char>(text[k]));
      }
    } else {
      out.append(text, start, i - start);
    }
  }
  return out;
}
