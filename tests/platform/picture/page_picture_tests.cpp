#include "platform/picture/page_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const uint32_t Blue = 0xFF0000AA, Yellow = 0xFFFFFF55, White = 0xFFFFFFFF, Red = 0xFFAA0000;

ScreenFrame PageOf(const uint8_t* pixels, int width, int height) {
  ScreenFrame frame;
  frame.Graphics = true;
  frame.Width = width;
  frame.Height = height;
  frame.Pixels = pixels;
  frame.BkColor = 14;  // index 0 shows as yellow
  return frame;
}

TEST(PagePicture, OnlyTheSeamRowIsBlendedTheOthersArePure) {
  // A 2x2 page (blue, background / white, red) in a 4x3 picture: the columns at exactly 2x, the
  // 2 rows pre-scaled to 4 and shrunk to 3, so that the middle row sits on their seam.
  const uint8_t page[] = {1, 0, 15, 4};
  const int pitch = 5;  // pixels a row: one more than the picture's 4, left untouched
  std::vector<uint32_t> out(static_cast<size_t>(pitch * 3), 0x12345678u);
  ConvertPage(PageOf(page, 2, 2), PlanPicture(2, 2, 4, 3), out.data(), pitch * 4);
  const uint32_t want[3][5] = {
      {Blue, Blue, Yellow, Yellow, 0x12345678u},
      {0xFF8080D5, 0xFF8080D5, 0xFFD5802B, 0xFFD5802B, 0x12345678u},  // halfway, rounded
      {White, White, Red, Red, 0x12345678u},
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < pitch; ++x) {
      EXPECT_EQ(out[static_cast<size_t>(y * pitch + x)], want[y][x]) << x << "," << y;
    }
  }
}

TEST(PagePicture, ColumnsBlendOnlyAtASeamAlsoWhenShrinking) {
  struct Case {
    std::vector<uint8_t> Row;
    int Width;
    std::vector<uint32_t> Want;
  } cases[] = {
      {{1, 15}, 3, {Blue, 0xFF8080D5, White}},  // stretched: the middle column on the seam
      {{1, 1, 15, 15}, 2, {Blue, White}},       // halved: each column blends two equal pixels
      {{1, 15, 1, 15}, 2, {0xFF8080D5, 0xFF8080D5}},
      {{15, 15, 15, 1}, 8, {White, White, White, White, White, White, Blue, Blue}},
  };
  for (const Case& c : cases) {
    const int width = static_cast<int>(c.Row.size());
    std::vector<uint32_t> out(static_cast<size_t>(c.Width));
    ConvertPage(PageOf(c.Row.data(), width, 1), PlanPicture(width, 1, c.Width, 1), out.data(),
                c.Width * 4);
    EXPECT_EQ(out, c.Want) << width << " in " << c.Width;
  }
}

TEST(PagePicture, AnExactMultipleHasNoBlendAtAll) {
  std::vector<uint8_t> page(640 * 480);
  for (size_t i = 0; i < page.size(); ++i) {
    page[i] = static_cast<uint8_t>((i * 7 + i / 640 * 3) % 16);  // a new colour at most pixels
  }
  const ScreenFrame frame = PageOf(page.data(), 640, 480);
  std::vector<uint32_t> out(1920 * 1440);
  ConvertPage(frame, PlanPicture(640, 480, 1920, 1440), out.data(), 1920 * 4);
  std::vector<uint32_t> plain(640 * 480);
  ConvertPage(frame, PlanPicture(640, 480, 640, 480), plain.data(), 640 * 4);
  for (int y = 0; y < 1440; ++y) {
    for (int x = 0; x < 1920; ++x) {
      ASSERT_EQ(out[static_cast<size_t>(y * 1920 + x)],
                plain[static_cast<size_t>(y / 3 * 640 + x / 3)])
          << x << "," << y;
    }
  }
  EXPECT_EQ(plain[0], Yellow);       // index 0, the background colour
  EXPECT_EQ(plain[1], 0xFFAAAAAAu);  // index 7, light grey
}

TEST(PagePicture, TextScreenOrAPageOfAnotherSizeIsBlack) {
  ScreenFrame text;  // Graphics false, 640x480
  const uint8_t page[] = {15, 15, 15, 15};
  const ScreenFrame small = PageOf(page, 2, 2);
  for (const ScreenFrame& frame : {text, small}) {
    std::vector<uint32_t> out(640 * 480, 0xFFFFFFFFu);
    ConvertPage(frame, PlanPicture(640, 480, 640, 480), out.data(), 640 * 4);
    for (uint32_t pixel : out) {
      ASSERT_EQ(pixel, 0xFF000000u);
    }
  }
}

}  // namespace
