#include "platform/page_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PagePicture, IndexesThroughTheDisplayedPaletteAndPreScaled) {
  // A 2x2 page: blue, background / white, red; shown with background colour 14 (yellow).
  const uint8_t page[] = {1, 0, 15, 4};
  ScreenFrame frame;
  frame.Graphics = true;
  frame.Width = 2;
  frame.Height = 2;
  frame.Pixels = page;
  frame.BkColor = 14;
  const int pitch = 5;  // pixels a row: one more than the 4 pre-scaled ones, left untouched
  std::vector<uint32_t> out(static_cast<size_t>(pitch * 6), 0x12345678u);
  ConvertPage(frame, PreScale{2, 3}, out.data(), pitch * 4);
  const uint32_t blue = 0xFF0000AA, yellow = 0xFFFFFF55, white = 0xFFFFFFFF, red = 0xFFAA0000;
  for (int y = 0; y < 6; ++y) {
    const uint32_t* row = &out[static_cast<size_t>(y * pitch)];
    const uint32_t left = y < 3 ? blue : white;
    const uint32_t right = y < 3 ? yellow : red;
    EXPECT_EQ(row[0], left) << y;
    EXPECT_EQ(row[1], left) << y;
    EXPECT_EQ(row[2], right) << y;
    EXPECT_EQ(row[3], right) << y;
    EXPECT_EQ(row[4], 0x12345678u) << y;
  }
}

TEST(PagePicture, TextScreenIsBlack) {
  ScreenFrame text;  // Graphics false, 640x480
  std::vector<uint32_t> out(640 * 480, 0xFFFFFFFFu);
  ConvertPage(text, PreScale{}, out.data(), 640 * 4);
  for (uint32_t pixel : out) {
    ASSERT_EQ(pixel, 0xFF000000u);
  }
}

}  // namespace
