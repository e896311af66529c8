#include "platform/text.h"

// Placeholder metrics until the font tables land: every character is an 8x8 cell.
int FontTextWidth(int /*font*/, int size, const std::string& text) {
  return 8 * (size < 1 ? 1 : size) * static_cast<int>(text.size());
}

int FontTextHeight(int /*font*/, int size) {
  return 8 * (size < 1 ? 1 : size);
}

void FontDrawText(Page& /*page*/, const ClipRect& /*clip*/, int /*x*/, int /*y*/, int /*font*/,
                  int /*size*/, uint8_t /*colour*/, const std::string& /*text*/) {}

const uint8_t* BitmapGlyph(uint8_t /*code*/) {
  static const uint8_t blank[8] = {};
  return blank;
}
