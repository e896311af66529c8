#include "platform/graph/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

Page Blank() {
  Page page;
  ResizePage(page, 160, 120);
  return page;
}

std::vector<RasterPoint> RandomPolygon(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> x(-20, 180);
  std::uniform_int_distribution<int> y(-20, 140);
  std::vector<RasterPoint> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({x(random), y(random)});
  }
  return points;
}

// A zero-width spike adds only horizontal edges, which cross no row: out to the limit it lights
// nothing more. A point beyond the limit fills nothing at all.
TEST(RasterFill, SpikesToTheLimitAddNothingAndPointsBeyondFillNothing) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<RasterPoint> points = RandomPolygon(random, 3 + round % 9);
    const int far = round % 2 == 0 ? RasterFillLimit - 1 : -RasterFillLimit + 1;
    std::vector<RasterPoint> spiked = points;
    spiked.insert(spiked.begin() + 1, {{far, points[0].Y}, points[0]});
    Page small = Blank();
    Page huge = Blank();
    RasterFillPolygon(small, WholePage(small), points.data(), static_cast<int>(points.size()), 1);
    RasterFillPolygon(huge, WholePage(huge), spiked.data(), static_cast<int>(spiked.size()), 1);
    ASSERT_EQ(small.Pixels, huge.Pixels) << "round " << round;
  }
  const RasterPoint beyond[] = {{0, 0}, {RasterFillLimit, 60}, {0, 119}};
  Page page = Blank();
  RasterFillPolygon(page, WholePage(page), beyond, 3, 1);
  EXPECT_EQ(page.Pixels, Blank().Pixels);
}

// Random polygons of what FillPoly can pass, each under its own clip: 16-bit points plus the
// viewport's offset, far from the screen, near it, both, and slivers across it. The mapping of
// the generator's numbers is written out, so that every library draws the same polygons.
class FillPolyRangePolygons {
 public:
  explicit FillPolyRangePolygons(uint32_t seed) : random_(seed) {}
  void Next(int round, std::vector<RasterPoint>& points, ClipRect& clip) {
    const int mode = round % 4;
    const int count = 3 + round % 9;
    points.clear();
    for (int i = 0; i < count; ++i) {
      const bool far = mode == 0 || (mode == 2 && Draw(0, 3) == 0) || (mode == 3 && i % 2 == 0);
      RasterPoint p = far ? RasterPoint{Draw(-32768, 33406), Draw(-32768, 33246)}
                          : RasterPoint{Draw(-60, 700), Draw(-60, 540)};
      if (mode == 3 && i % 2 == 1) {
        p = {points.back().X + Draw(-1, 1), -points.back().Y + Draw(-60, 540)};
      }
      points.push_back(p);
    }
    const int x1 = Draw(0, 639), x2 = Draw(0, 639), y1 = Draw(0, 479), y2 = Draw(0, 479);
    clip = round % 3 == 0
               ? ClipRect{0, 0, 639, 479}
               : ClipRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }

 private:
  int Draw(int lo, int hi) {
    return lo + static_cast<int>(random_() % static_cast<uint32_t>(hi - lo + 1));
  }
  std::mt19937 random_;
};

// A digest of a page, the same on every machine: its pixels eight at a time, in four lanes.
uint64_t PageDigest(const Page& page, uint64_t digest) {
  uint64_t lanes[4] = {digest, digest ^ 1, digest ^ 2, digest ^ 3};
  const std::vector<uint8_t>& pixels = page.Pixels;
  for (size_t i = 0; i + 32 <= pixels.size(); i += 32) {
    for (size_t lane = 0; lane < 4; ++lane) {
      uint64_t word = 0;
      std::memcpy(&word, pixels.data() + i + 8 * lane, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
      word = __builtin_bswap64(word);
#endif
      lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3u;
    }
  }
  for (const uint64_t lane : lanes) {
    digest = (digest ^ lane ^ (lane >> 29)) * 0x100000001b3u;
  }
  return digest;
}

// The pixels every polygon FillPoly can pass lights must never change: this digest of 5000 such
// polygons was taken from the exact fill of 128-bit fractions that the stepping one replaced
// (which matched it on 200 000).
TEST(RasterFill, FillPolysWholeRangeLightsThePixelsItAlwaysLit) {
  FillPolyRangePolygons polygons(17);
  std::vector<RasterPoint> points;
  ClipRect clip;
  Page page;
  uint64_t digest = 0xcbf29ce484222325u;
  for (int round = 0; round < 5000; ++round) {
    polygons.Next(round, points, clip);
    ResizePage(page, 640, 480);
    RasterFillPolygon(page, clip, points.data(), static_cast<int>(points.size()), 1);
    digest = PageDigest(page, digest);
  }
  EXPECT_EQ(digest, 0xbd53946f414e91d0u);
}

// Two triangles on either side of a shared edge leave no pixel of their quadrilateral unlit.
TEST(RasterFill, SharedEdgesLeaveNoGap) {
  std::mt19937 random(11);
  auto side = [](RasterPoint a, RasterPoint c, RasterPoint p) {
    return static_cast<long>(c.X - a.X) * (p.Y - a.Y) - static_cast<long>(c.Y - a.Y) * (p.X - a.X);
  };
  int tried = 0;
  while (tried < 200) {
    std::vector<RasterPoint> quad = RandomPolygon(random, 4);
    if (side(quad[0], quad[2], quad[1]) * side(quad[0], quad[2], quad[3]) >= 0) {
      continue;  // both on one side: the triangles do not split the quadrilateral
    }
    ++tried;
    const RasterPoint a[] = {quad[0], quad[1], quad[2]};
    const RasterPoint b[] = {quad[0], quad[2], quad[3]};
    Page halves = Blank();
    Page whole = Blank();
    RasterFillPolygon(halves, WholePage(halves), a, 3, 1);
    RasterFillPolygon(halves, WholePage(halves), b, 3, 1);
    RasterFillPolygon(whole, WholePage(whole), quad.data(), 4, 1);
    for (size_t i = 0; i < whole.Pixels.size(); ++i) {
      ASSERT_TRUE(!whole.Pixels[i] || halves.Pixels[i]) << "try " << tried << " pixel " << i;
    }
  }
}

TEST(RasterLine, ClippingNeverMovesAPixel) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> coordinate(-400, 400);
  for (int round = 0; round < 300; ++round) {
    const int x1 = coordinate(random), y1 = coordinate(random);
    const int x2 = coordinate(random), y2 = coordinate(random);
    Page whole = Blank();
    Page clipped = Blank();
    const ClipRect box{30, 20, 100, 90};
    RasterLine(whole, WholePage(whole), x1, y1, x2, y2, 1);
    RasterLine(clipped, box, x1, y1, x2, y2, 1);
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 160; ++x) {
        const bool inside = x >= box.X1 && x <= box.X2 && y >= box.Y1 && y <= box.Y2;
        ASSERT_EQ(RasterGetPixel(clipped, x, y), inside ? RasterGetPixel(whole, x, y) : 0);
      }
    }
  }
}

}  // namespace
