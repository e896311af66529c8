// The test card: every colour, every character of the 8x8 font, the stroked fonts at every size
// and a filled self-crossing polygon, on one screen. TESSALOOM_UPDATE_DOCS=1 writes it to docs/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graph.h"
#include "platform/png_writer.h"
#include "platform/screen.h"

namespace {

// Leaves the 8x8 font set for DrawBitmapFont, which sets none itself and so must run before
// DrawStrokedFonts.
void DrawColours() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(8 + c * 39, 4, 8 + c * 39 + 34, 28);
    // White on the white bar would not show, so the number 15 is drawn in black.
    SetColor(c == 15 ? 0 : 15);
    OutTextXY(12 + c * 39, 12, std::to_string(c));
  }
  SetColor(15);
  Rectangle(8, 4, 8 + 15 * 39 + 34, 28);
}

void DrawBitmapFont() {
  SetColor(14);
  for (int code = 0; code < 256; ++code) {
    const std::string glyph(1, static_cast<char>(code));
    // Cells are 10 by 11 pixels, 32 to a row: code 65 falls in column 1 of row 2, at 18, 62.
    OutTextXY(8 + (code % 32) * 10, 40 + (code / 32) * 11, glyph);
  }
}

void DrawStrokedFonts() {
  int y = 132;
  for (int font : {ScriptFont, ComplexFont}) {
    for (int size = 1; size <= 6; ++size) {
      SetTextStyle(font, HorizDir, size);
      SetColor(size % 2 == 0 ? 11 : 10);
      const std::string text = std::string(font == ScriptFont ? "Script " : "Complex ") +
                               std::to_string(size) + " \x8f\xe0\xa8\xa2\xa5\xe2";  // "Привет"
      OutTextXY(8 + (size > 3 ? 300 : 0), y + ((size - 1) % 3) * 0, text);
      if (size == 3 || size == 6) {
        y += 2;
      }
      y += size <= 3 ? TextHeight("V") + 6 : 0;
    }
    y += 60;
  }
}

void DrawStar() {
  const ScreenPoint star[] = {{520, 300}, {470, 460}, {610, 360}, {430, 360}, {570, 460}};
  SetFillStyle(SolidFill, 4);
  SetColor(14);
  // Row 400 crosses the edges near columns 486, 489, 551 and 554; two of them lie left of 520, an
  // even number, so the centre stays unfilled. At row 320 the tip spans about 514 to 526.
  FillPoly(5, star);
}

TEST(TestCard, DrawsEveryColourAndFont) {
  int16_t driver = VGA;
  int16_t mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  DrawColours();
  DrawBitmapFont();
  DrawStrokedFonts();
  DrawStar();
  // Starts at 1 because a black bar looks like no bar. The point lies clear of the number and the
  // frame.
  for (int c = 1; c < 16; ++c)
    EXPECT_EQ(GetPixel(8 + c * 39 + 30, 26), c);
  EXPECT_EQ(GetPixel(520, 400), 0);  // the star's centre lies outside by the even-odd rule
  EXPECT_EQ(GetPixel(520, 320), 4);
  const char* update = std::getenv("TESSALOOM_UPDATE_DOCS");
  std::string path = update != nullptr && *update == '1'
                         ? std::string(TESSALOOM_SOURCE_DIR) + "/docs/test-card.png"
                         : ::testing::TempDir() + "test-card.png";
  std::string error;
  // The screen is written before CloseGraph, and EXPECT rather than ASSERT lets that call run even
  // when the write fails.
  EXPECT_TRUE(WriteScreenPng(path, CurrentScreen(), error)) << error;
  CloseGraph();
}

}  // namespace
