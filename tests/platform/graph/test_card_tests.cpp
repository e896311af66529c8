// The test card: every colour, every character of the 8x8 font, the stroked fonts at every size
// and a filled self-crossing polygon, on one screen. TESSALOOM_UPDATE_DOCS=1 writes it to docs/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "platform/png/png_writer.h"

namespace {

void DrawColours() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int c = 0; c < 16; ++c) {
    SetFillStyle(SolidFill, c);
    Bar(8 + c * 39, 4, 8 + c * 39 + 34, 28);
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
    OutTextXY(8 + (code % 32) * 10, 40 + (code / 32) * 11, glyph);
  }
}

// Each stroked font at sizes 1 to 6 along one row, then a sentence of both alphabets.
void DrawStrokedFonts() {
  int y = 140;
  for (int font : {ScriptFont, ComplexFont}) {
    int x = 8;
    for (int size = 1; size <= 6; ++size) {
      SetTextStyle(font, HorizDir, size);
      SetColor(size % 2 == 0 ? 11 : 10);
      const std::string text = std::to_string(size) + "A\xef";  // and "я"
      OutTextXY(x, y + 42 - TextHeight("V"), text);
      x += TextWidth(text) + 14;
    }
    SetTextStyle(font, HorizDir, 2);
    SetColor(15);
    // "Tessaloom: съешь же ещё этих мягких булок"
    OutTextXY(8, y + 58,
              "Tessaloom: \xe1\xea\xa5\xe8\xec \xa6\xa5 \xa5\xe9\xf1 \xed\xe2\xa8\xe5 "
              "\xac\xef\xa3\xaa\xa8\xe5 \xa1\xe3\xab\xae\xaa");
    y += 110;
  }
}

void DrawStar() {
  const ScreenPoint star[] = {{540, 330}, {490, 470}, {620, 380}, {460, 380}, {590, 470}};
  SetFillStyle(SolidFill, 4);
  SetColor(14);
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
  for (int c = 1; c < 16; ++c) {
    EXPECT_EQ(GetPixel(8 + c * 39 + 30, 26), c);
  }
  EXPECT_EQ(GetPixel(540, 410), 0);  // the star's centre lies outside by the even-odd rule
  EXPECT_EQ(GetPixel(540, 350), 4);
  const char* update = std::getenv("TESSALOOM_UPDATE_DOCS");
  std::string path = update != nullptr && *update == '1'
                         ? std::string(TESSALOOM_SOURCE_DIR) + "/docs/test-card.png"
                         : ::testing::TempDir() + "test-card.png";
  std::string error;
  EXPECT_TRUE(WriteScreenPng(path, CurrentScreen(), error)) << error;
  CloseGraph();
}

}  // namespace
