#include "platform/pc/utf8.h"

#include "platform/pc/cp866.h"

namespace {

// The smallest code point each length may carry: a shorter form exists for anything below it.
constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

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
  size_t at = i + 1;
  for (int k = 0; k < extra; ++k, ++at) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      return false;
    }
    out = (out << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
  }
  // Overlong forms would let one character pass as another ("C0 BC" for '<'); surrogates are
  // halves of UTF-16 pairs, not characters; Unicode ends at U+10FFFF.
  if (out < Smallest[extra] || (out >= 0xD800 && out <= 0xDFFF) || out > 0x10FFFF) {
    return false;
  }
  i = at;
  return true;
}

bool IsUtf8(const std::string& text) {
  size_t i = 0;
  char32_t u = 0;
  while (i < text.size()) {
    if (!DecodeUtf8(text, i, u)) {
      return false;
    }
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
