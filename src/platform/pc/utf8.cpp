#include "platform/pc/utf8.h"

#include "platform/pc/cp866.h"

bool DecodeUtf8(const std::string& text, size_t& i, char32_t& out) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  int extra = 0;
  if (c < 0x80) {
    out = c;
  } else if ((c & 0xE0) == 0xC0) {
    out = c & 0x1F;
    extra = 1;
  } else if ((c & 0xF0) == 0xE0) {
    out = c & 0x0F;
    extra = 2;
  } else if ((c & 0xF8) == 0xF0) {
    out = c & 0x07;
    extra = 3;
  } else {
    return false;
  }
  ++i;
  for (int k = 0; k < extra; ++k, ++i) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      return false;
    }
    out = (out << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return true;
}

std::string Cp866FromUtf8(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    char32_t u = 0;
    int code = -1;
    if (DecodeUtf8(text, i, u)) {
      code = UnicodeToCp866(u);
    } else {
      i = start + 1;  // a stray byte: one '?' for it, then on with the next
    }
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}
