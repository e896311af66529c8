// The screen as the window shows it, in memory and as the PNG that Ctrl+F5 and 3dotool render
// --as-shown write.
#include "platform/picture/shown_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graph/palette.h"
#include "platform/png/png_writer.h"
#include "support/picture.h"
#include "support/scenario.h"

namespace {

ScreenFrame PageOf(const std::vector<uint8_t>& pixels, int width, int height, int back = 0) {
  ScreenFrame frame;
  frame.Graphics = true;
  frame.Width = width;
  frame.Height = height;
  frame.Pixels = pixels.data();
  frame.BkColor = back;
  return frame;
}

TEST(ShownPicture, EveryScreenIsFourByThreeAtItsOwnWidth) {
  std::vector<uint8_t> vga(640 * 480);
  for (size_t i = 0; i < vga.size(); ++i) {
    vga[i] = static_cast<uint8_t>((i * 7 + i / 640 * 3) % 16);
  }
  // The 640x480 screen pixel for pixel, index 0 in the background colour.
  const ShownPicture same = ScreenAsShown(PageOf(vga, 640, 480, 14));
  ASSERT_EQ(same.Width, 640);
  ASSERT_EQ(same.Height, 480);
  const auto colours = DisplayedPalette(14);
  for (size_t i = 0; i < vga.size(); ++i) {
    ASSERT_EQ(same.Pixels[i], 0xFF000000u | colours[vga[i]]) << i;
  }
  const std::vector<uint8_t> ega(640 * 350, 4);
  const ShownPicture stretched = ScreenAsShown(PageOf(ega, 640, 350));
  EXPECT_EQ(stretched.Width, 640);
  EXPECT_EQ(stretched.Height, 480);
  const ShownPicture text = ScreenAsShown(ScreenFrame{});
  EXPECT_EQ(text.Width, 640);
  EXPECT_EQ(text.Height, 480);
  EXPECT_EQ(text.Pixels, std::vector<uint32_t>(640 * 480, 0xFF000000u));
}

// One lit line of the 640x350 page is 480/350 lines tall as shown: at its place, at most three
// lines, of which no more than two (one at each seam) are blended with the black around it.
TEST(ShownPicture, TheEgaScreenStretchesSharp) {
  for (int line : {0, 1, 100, 174, 348, 349}) {
    std::vector<uint8_t> page(640 * 350, 0);
    std::fill_n(page.begin() + line * 640, 640, 15);
    const ShownPicture shown = ScreenAsShown(PageOf(page, 640, 350));
    int lit = 0, blended = 0, first = -1, last = -1;
    for (int y = 0; y < 480; ++y) {
      const uint32_t p = shown.Pixels[static_cast<size_t>(y * 640 + 320)];
      EXPECT_EQ(p, shown.Pixels[static_cast<size_t>(y * 640)]) << "a row is one colour";
      if (p != 0xFF000000u) {
        first = first < 0 ? y : first;
        last = y;
        ++lit;
        blended += p != 0xFFFFFFFFu;
      }
    }
    EXPECT_EQ(last - first + 1, lit) << line;
    EXPECT_GE(lit, 1) << line;
    EXPECT_LE(lit, 3) << line;
    EXPECT_LE(blended, 2) << line;
    EXPECT_NEAR(first, line * 480 / 350, 1) << line;
  }
}

// The PNG holds the picture in memory exactly, in RGB (its blends need more than 16 colours); the
// page's own PNG stays a palette PNG at the page's size.
TEST(ShownPicture, WrittenAsAnRgbPngOfTheSamePixels) {
  std::vector<uint8_t> page(640 * 350);
  for (size_t i = 0; i < page.size(); ++i) {
    page[i] = static_cast<uint8_t>((i / 640 * 5 + i / 97) % 16);
  }
  const ScreenFrame frame = PageOf(page, 640, 350, 1);
  const std::string dir = MakeTempDir();
  std::string error;
  ASSERT_TRUE(WriteScreenPngAsShown(dir + "/shown.png", frame, error)) << error;
  ASSERT_TRUE(WriteScreenPng(dir + "/page.png", frame, error)) << error;
  Picture shown, own;
  ASSERT_TRUE(ReadPicture(dir + "/shown.png", shown));
  ASSERT_TRUE(ReadPicture(dir + "/page.png", own));
  EXPECT_EQ(shown.PngColourType, 2);
  EXPECT_EQ(own.PngColourType, 3);
  EXPECT_EQ(own.Width, 640);
  EXPECT_EQ(own.Height, 350);
  const ShownPicture want = ScreenAsShown(frame);
  ASSERT_EQ(shown.Width, want.Width);
  ASSERT_EQ(shown.Height, want.Height);
  for (size_t i = 0; i < want.Pixels.size(); ++i) {
    ASSERT_EQ(shown.Colours[i], want.Pixels[i] & 0xFFFFFFu) << i;
  }
  EXPECT_FALSE(WriteScreenPngAsShown(dir + "/no/such/shown.png", frame, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
