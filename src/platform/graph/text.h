// Text of the graphics library: font 0, an 8x8 bitmap font holding all 256 characters of code
// page 866, and the stroked fonts 5 (script) and 8 (complex). Free functions over a page.
//
// Sizes: font 0 is magnified by the size (size 1 is 8x8 pixels a character), its text filling
// the 8 x size rows from y. The stroked fonts have sizes 1 to 10, each with its own scale and
// room (docs/FONTS.md): text at y fills FontTextHeight rows, some blank rows first, then the
// capitals down to the baseline on the last row (font 5's baseline stands 2 rows a size lower,
// for titles drawn above their place); descenders go below. Sizes below 1 count as 1, stroked
// sizes above 10 as 10. Text is placed by the top-left corner of its first character.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graph/raster.h"

constexpr int BitmapFontId = 0;
constexpr int ScriptFontId = 5;
constexpr int ComplexFontId = 8;

// Width in pixels of the text: the sum of the advances of its characters.
int FontTextWidth(int font, int size, const std::string& text);
// TextHeight: the rows that text of this font and size fills from y (8 x size for font 0).
int FontTextHeight(int font, int size);
// Draws the text from its top-left corner, clipped.
void FontDrawText(Page& page, const ClipRect& clip, int x, int y, int font, int size,
                  uint8_t colour, const std::string& text);
// The 8 rows of the bitmap glyph of one code-page-866 character, bit 7 the leftmost pixel.
const uint8_t* BitmapGlyph(uint8_t code);
