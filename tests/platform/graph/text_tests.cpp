/*
 * Draws text onto blank in-memory pages and examines the lit pixels, either by counting them, by
 * taking the box around them or by comparing two pages pixel for pixel. No graphics mode is
 * opened: the page, clip, font, size and colour are passed to each drawing call. Widths and
 * heights are checked on their own and then used to predict where the ink must lie. Most
 * properties are tried on the 8x8 bitmap font and both stroked fonts, with separate expectations
 * where the fonts place or scale their letters differently.
 */
#include "platform/graph/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

constexpr int AllFonts[] = {BitmapFontId, ScriptFontId, ComplexFontId};
constexpr int StrokedFonts[] = {ScriptFontId, ComplexFontId};
constexpr uint8_t Ink = 14;

// The letters of code page 866: Latin, and Cyrillic А-п, р-я, Ё, ё.
std::vector<uint8_t> Cp866Letters() {
  std::vector<uint8_t> letters;
  for (int c = 'A'; c <= 'Z'; ++c) {
    letters.push_back(static_cast<uint8_t>(c));
    letters.push_back(static_cast<uint8_t>(c + 32));
  }
  for (int c = 0x80; c <= 0xAF; ++c) {
    letters.push_back(static_cast<uint8_t>(c));
  }
  // Codes 0xB0 to 0xDF are left out: in this code page they are shading and box-drawing
  // characters, not letters.
  for (int c = 0xE0; c <= 0xF1; ++c) {
    letters.push_back(static_cast<uint8_t>(c));
  }
  return letters;
}

Page BlankPage(int width = 640, int height = 480) {
  Page page;
  ResizePage(page, width, height);
  return page;
}

int InkCount(const Page& page) {
  int count = 0;
  for (uint8_t p : page.Pixels) {
    count += p == Ink ? 1 : 0;
  }
  return count;
}

// Starts inside out, so that the first lit pixel sets all four sides; X2 stays -1 when the page
// has no ink.
struct InkBox {
  int X1 = 1 << 30;
  int Y1 = 1 << 30;
  int X2 = -1;
  int Y2 = -1;
};

InkBox InkBounds(const Page& page) {
  InkBox box;
  for (int y = 0; y < page.Height; ++y) {
    for (int x = 0; x < page.Width; ++x) {
      if (RasterGetPixel(page, x, y) != 0) {
        box = {std::min(box.X1, x), std::min(box.Y1, y), std::max(box.X2, x), std::max(box.Y2, y)};
      }
    }
  }
  return box;
}

TEST(Text, EveryLetterHasAGlyphInEveryFont) {
  for (int font : AllFonts) {
    for (uint8_t code : Cp866Letters()) {
      Page page = BlankPage(200, 200);
      FontDrawText(page, WholePage(page), 20, 40, font, 4, Ink, std::string(1, char(code)));
      EXPECT_GT(InkCount(page), 0) << "font " << font << " code " << int{code};
      EXPECT_GT(FontTextWidth(font, 4, std::string(1, char(code))), 0);
    }
  }
}

TEST(Text, CyrillicGlyphsDifferFromOneAnother) {
  // A mapping fault tends to give two codes the same shape; the bitmap font has none alike.
  for (int a = 0x80; a <= 0xAF; ++a) {
    for (int b = a + 1; b <= 0xAF; ++b) {
      EXPECT_NE(std::string(reinterpret_cast<const char*>(BitmapGlyph(uint8_t(a))), 8),
                std::string(reinterpret_cast<const char*>(BitmapGlyph(uint8_t(b))), 8))
          << std::hex << a << " " << b;
    }
  }
}

TEST(Text, BitmapFontIsEightByEightMagnified) {
  for (int size : {1, 2, 5}) {
    EXPECT_EQ(FontTextWidth(BitmapFontId, size, "abc"), 24 * size);
    EXPECT_EQ(FontTextHeight(BitmapFontId, size), 8 * size);
  }
  // 'A' magnified by 3: every lit glyph pixel is a 3x3 block at its place.
  Page page = BlankPage(64, 64);
  FontDrawText(page, WholePage(page), 10, 20, BitmapFontId, 3, Ink, "A");
  const uint8_t* rows = BitmapGlyph('A');
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      // A glyph byte is one row with its leftmost pixel in the high bit: x 7, y 4 looks at row 1
      // with the mask 0x80 >> 2 = 0x20.
      const bool lit = (rows[y / 3] & (0x80 >> (x / 3))) != 0;
      ASSERT_EQ(RasterGetPixel(page, 10 + x, 20 + y), lit ? Ink : 0) << x << "," << y;
    }
  }
  // The loop above looks only at the glyph's cell; this count takes in the whole page, so a stray
  // partial block elsewhere shows as a remainder.
  EXPECT_EQ(InkCount(page) % 9, 0);
}

TEST(Text, SizesBelowOneCountAsOne) {
  for (int font : AllFonts) {
    for (int size : {0, -1, -100}) {
      EXPECT_EQ(FontTextWidth(font, size, "Tessaloom"), FontTextWidth(font, 1, "Tessaloom"));
      EXPECT_EQ(FontTextHeight(font, size), FontTextHeight(font, 1));
    }
  }
}

TEST(Text, WidthAndHeightGrowWithTheSize) {
  for (int font : AllFonts) {
    // The last comparison is 9 with 10: stroked sizes above 10 count as 10, so beyond it their
    // widths would no longer grow.
    for (int size = 1; size < 10; ++size) {
      EXPECT_LT(FontTextWidth(font, size, "Vm"), FontTextWidth(font, size + 1, "Vm")) << font;
      EXPECT_LT(FontTextHeight(font, size), FontTextHeight(font, size + 1)) << font;
    }
  }
}

TEST(Text, WidthIsTheSumOfTheCharacters) {
  for (int font : AllFonts) {
    EXPECT_EQ(FontTextWidth(font, 3, ""), 0);
    // Font 8 draws two pixels a design unit at size 6, so its sum is exact; the script font's
    // scale is a fraction there, so its widths round to within a pixel of the sum.
    const int tess = FontTextWidth(font, 6, "Tess");
    const int sum = FontTextWidth(font, 6, "Te") + FontTextWidth(font, 6, "ss");
    EXPECT_NEAR(tess, sum, font == ScriptFontId ? 1 : 0) << font;
  }
}

TEST(Text, TheTitleFitsTheScreen) {
  EXPECT_LE(100 + FontTextWidth(ComplexFontId, 6, "Tessaloom"), 640);
}

TEST(Text, StrokedSizesFromFourUpScaleTheDesignSize) {
  for (int font : StrokedFonts) {
    const int design = FontTextWidth(font, 4, "Tessaloom");
    for (int size : {5, 6, 8, 10}) {
      // Size 4 is the design size, so size 6 must come out 1.5 times as wide; the tolerance of one
      // pixel allows for widths being whole numbers.
      EXPECT_NEAR(FontTextWidth(font, size, "Tessaloom"), design * size / 4.0, 1.0) << font;
    }
  }
  EXPECT_EQ(FontTextWidth(ComplexFontId, 12, "Tessaloom"),
            FontTextWidth(ComplexFontId, 10, "Tessaloom"))
      << "sizes above 10 count as 10";
}

TEST(Text, TextStandsOnItsBaselineBelowBlankRows) {
  for (int font : AllFonts) {
    for (int size : {1, 2, 3, 4, 6}) {
      Page page = BlankPage();
      const int x = 50;
      const int y = 100;
      FontDrawText(page, WholePage(page), x, y, font, size, Ink, "H");
      const InkBox box = InkBounds(page);
      // The cell is the rows y to y + height - 1. Font 0 at size 3 has 24 rows, 100 to 123, and
      // its H ends on row 120, because the one blank glyph row becomes 3 screen rows.
      const int height = FontTextHeight(font, size);
      if (font == BitmapFontId) {
        // Font 0's H fills its cell from the top, with a blank bottom row.
        EXPECT_EQ(box.Y1, y);
        EXPECT_EQ(box.Y2, y + height - 1 - size);
      } else if (font == ScriptFontId) {
        // The script capitals, made for titles drawn above their place, stand 2 rows a size
        // lower.
        EXPECT_EQ(box.Y2, y + height - 1 + 2 * size) << font << " " << size;
        EXPECT_GT(box.Y1, y + 1) << font << " " << size;
      } else {
        // The stroked capitals stand on the last row, below blank rows of room.
        EXPECT_EQ(box.Y2, y + height - 1) << font << " " << size;
        EXPECT_GT(box.Y1, y + 1) << font << " " << size;
      }
      EXPECT_GE(box.X1, x);
      EXPECT_LE(box.X2, x + FontTextWidth(font, size, "H")) << font << " " << size;
    }
  }
}

TEST(Text, UpperAndLowerCaseAreTheRightWayUp) {
  // 'g' hangs below the baseline in every font, 'd' rises above the small letters.
  for (int font : AllFonts) {
    Page g = BlankPage();
    Page d = BlankPage();
    FontDrawText(g, WholePage(g), 50, 100, font, 4, Ink, "g");
    FontDrawText(d, WholePage(d), 50, 100, font, 4, Ink, "d");
    // Y grows downwards, so the larger Y2 is the lower foot and the larger Y1 the lower top. A
    // font drawn upside down would fail here.
    EXPECT_GT(InkBounds(g).Y2, InkBounds(d).Y2) << font;
    EXPECT_GT(InkBounds(g).Y1, InkBounds(d).Y1) << font;
  }
}

TEST(Text, CharactersWithoutAStrokedGlyphAdvanceLikeABlank) {
  const std::string boxDrawing = "\xC5\xB3";  // ┼│
  for (int font : StrokedFonts) {
    EXPECT_EQ(FontTextWidth(font, 4, boxDrawing), FontTextWidth(font, 4, "  "));
    Page page = BlankPage();
    FontDrawText(page, WholePage(page), 50, 100, font, 4, Ink, boxDrawing);
    EXPECT_EQ(InkCount(page), 0);
  }
}

TEST(Text, DrawsOnlyInsideTheClip) {
  const ClipRect clip{100, 100, 160, 130};
  for (int font : AllFonts) {
    // Starting at 60 or 90, the text begins left of the clip and can run into it; from 140 it can
    // cross the right edge. At INT_MAX, adding even one pixel of width no longer fits an int.
    for (int x : {-30000, 60, 90, 140, 30000, INT_MIN, INT_MAX}) {
      for (int y : {-30000, 85, 110, INT_MIN, INT_MAX}) {
        Page page = BlankPage();
        FontDrawText(page, clip, x, y, font, 5, Ink, "Tessaloom \x80\xEF");
        const InkBox box = InkBounds(page);
        // Text placed far away may light nothing, and an empty box has no sides to compare.
        if (box.X2 >= 0) {
          EXPECT_GE(box.X1, clip.X1);
          EXPECT_GE(box.Y1, clip.Y1);
          EXPECT_LE(box.X2, clip.X2);
          EXPECT_LE(box.Y2, clip.Y2);
        }
      }
    }
  }
}

TEST(Text, PartlyClippedTextKeepsThePixelsInside) {
  for (int font : AllFonts) {
    Page whole = BlankPage();
    Page clipped = BlankPage();
    // This clip cuts the text on all four sides: in font 0 at size 4 the nine characters take
    // columns 100 to 387 and rows 100 to 131.
    const ClipRect clip{120, 105, 200, 125};
    FontDrawText(whole, WholePage(whole), 100, 100, font, 4, Ink, "Tessaloom");
    FontDrawText(clipped, clip, 100, 100, font, 4, Ink, "Tessaloom");
    for (int y = 0; y < whole.Height; ++y) {
      for (int x = 0; x < whole.Width; ++x) {
        const bool inside = x >= clip.X1 && x <= clip.X2 && y >= clip.Y1 && y <= clip.Y2;
        ASSERT_EQ(RasterGetPixel(clipped, x, y), inside ? RasterGetPixel(whole, x, y) : 0);
      }
    }
  }
}

TEST(Text, HugeSizesDoNotOverflow) {
  for (int font : AllFonts) {
    // Eight times INT_MAX does not fit an int, so a plain product for font 0 could wrap to a
    // negative width or height.
    EXPECT_GT(FontTextWidth(font, INT_MAX, "Tessaloom"), 0);
    EXPECT_GT(FontTextHeight(font, INT_MAX), 0);
    Page page = BlankPage(64, 64);
    // By plain magnification one font 0 pixel would be a block 2^20 pixels on a side, so blocks
    // have to be cut to the 64 by 64 page before they are filled; visiting each magnified pixel
    // would take far too long.
    FontDrawText(page, WholePage(page), 0, 0, font, 1 << 20, Ink, "\xDB");
  }
}

}  // namespace
