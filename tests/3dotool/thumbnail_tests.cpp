// 3dotool thumbnail: an object drawn as the icon is, for file managers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "3dotool/render/thumbnail_picture.h"
#include "support/example_objects.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

uint32_t Alpha(uint32_t pixel) {
  return pixel >> 24;
}

// A viewer frame with a light grey rectangle below the banner, and a banner pixel above it that
// must not count.
std::vector<uint8_t> FrameWithBox(int left, int top, int right, int bottom) {
  std::vector<uint8_t> pixels(640 * 350, 0);
  pixels[10 * 640 + 5] = 15;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      pixels[static_cast<size_t>(y) * 640 + x] = 7;
    }
  }
  return pixels;
}

// The viewer's 640x350 screen showing pixels.
ScreenFrame ViewerFrameOf(const std::vector<uint8_t>& pixels) {
  ScreenFrame frame;
  frame.Graphics = true;
  frame.Width = 640;
  frame.Height = 350;
  frame.Pixels = pixels.data();
  return frame;
}

TEST(Thumbnail, CutsTheObjectToASquareAsShownWithTheBackgroundClear) {
  // 200 pixels wide and 146 rows high: square as the window shows it (146 x 480 / 350 = 200).
  const std::vector<uint8_t> pixels = FrameWithBox(200, 120, 399, 265);
  const RgbaPicture picture = ThumbnailOf(ViewerFrameOf(pixels), 64);
  ASSERT_EQ(picture.Width, 64);
  ASSERT_EQ(picture.Height, 64);
  const auto at = [&picture](int x, int y) { return picture.Pixels[y * 64 + x]; };
  EXPECT_EQ(at(32, 32), 0xFFAAAAAAu);  // light grey, opaque
  for (int corner : {0, 63}) {
    EXPECT_EQ(Alpha(at(corner, corner)), 0u);
    EXPECT_EQ(Alpha(at(corner, 63 - corner)), 0u);
  }
  // The margin all round is the same on every side: the box is centred and square.
  int firstX = -1, lastX = -1, firstY = -1, lastY = -1;
  for (int i = 0; i < 64; ++i) {
    if (Alpha(at(i, 32)) > 127) {
      lastX = i;
      firstX = firstX < 0 ? i : firstX;
    }
    if (Alpha(at(32, i)) > 127) {
      lastY = i;
      firstY = firstY < 0 ? i : firstY;
    }
  }
  EXPECT_EQ(firstX, firstY);
  EXPECT_EQ(lastX, lastY);
  EXPECT_EQ(firstX, 63 - lastX);
  EXPECT_GE(firstX, 2);
  EXPECT_LE(firstX, 5);
}

TEST(Thumbnail, OfNothingBelowTheBannerIsClear) {
  const std::vector<uint8_t> pixels = FrameWithBox(0, 0, -1, -1);
  const RgbaPicture picture = ThumbnailOf(ViewerFrameOf(pixels), 16);
  EXPECT_EQ(picture.Pixels, std::vector<uint32_t>(16 * 16, 0));
}

// The width, height and colour type of a PNG's header; 0s when it is no PNG.
struct PngHeader {
  uint32_t Width = 0, Height = 0;
  int ColourType = -1;
};

PngHeader HeaderOf(const std::string& bytes) {
  PngHeader header;
  if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    return header;
  }
  const auto word = [&bytes](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 |
           static_cast<uint8_t>(bytes[at + 3]);
  };
  header.Width = word(16);
  header.Height = word(20);
  header.ColourType = static_cast<uint8_t>(bytes[25]);
  return header;
}

TEST(Thumbnail, TheToolWritesAnRgbaPictureOfTheAskedSize) {
  const std::string dir = MakeTempDir();
  // As the thumbnailer's Exec line gives the words.
  const RunResult run =
      RunTool(dir, {"thumbnail", "--size", "96", ExampleObjectPath("house"), "house.png"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const PngHeader header = HeaderOf(ReadFileBytes(dir + "/house.png"));
  EXPECT_EQ(header.Width, 96u);
  EXPECT_EQ(header.Height, 96u);
  EXPECT_EQ(header.ColourType, 6);  // RGB with alpha
}

TEST(Thumbnail, RefusesWhatItCannotDrawAndWritesNothing) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/short.3do", std::string(10, '\0'));
  struct Case {
    std::vector<std::string> Words;
    int Status;
  };
  const std::vector<Case> cases = {
      {{"thumbnail", "short.3do", "out.png"}, 1},
      {{"thumbnail", "missing.3do", "out.png"}, 1},
      {{"thumbnail", "--size", "0", ExampleObjectPath("cube"), "out.png"}, 2},
      {{"thumbnail", "--size", "big", ExampleObjectPath("cube"), "out.png"}, 2},
      {{"thumbnail", ExampleObjectPath("cube")}, 2},
  };
  for (const Case& c : cases) {
    const RunResult run = RunTool(dir, c.Words);
    EXPECT_EQ(run.Status, c.Status) << c.Words[1] << ": " << run.Err;
    EXPECT_FALSE(run.Err.empty());
    EXPECT_TRUE(ReadFileBytes(dir + "/out.png").empty()) << c.Words[1];
  }
}

}  // namespace
