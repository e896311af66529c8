#include "platform/graph/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Small and huge coordinates take different ways through the fill; both must light the same
// pixels. A zero-width spike out to a huge x adds only horizontal edges, which cross no row.
TEST(RasterFill, HugeCoordinatesFillLikeSmallOnes) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<RasterPoint> points = RandomPolygon(random, 3 + round % 9);
    std::vector<RasterPoint> spiked = points;
    spiked.insert(spiked.begin() + 1, {{1 << 28, points[0].Y}, points[0]});
    Page small = Blank();
    Page huge = Blank();
    RasterFillPolygon(small, WholePage(small), points.data(), static_cast<int>(points.size()), 1);
    RasterFillPolygon(huge, WholePage(huge), spiked.data(), static_cast<int>(spiked.size()), 1);
    ASSERT_EQ(small.Pixels, huge.Pixels) << "round " << round;
  }
}

// Every polygon FillPoly can pass (16-bit points plus the viewport's offset, clipped anywhere on
// the screen) lights the same pixels by the stepping fill as by the exact one, which a point
// beyond 2^20 forces: a zero-width spike out there adds only horizontal edges.
TEST(RasterFill, SteppingFillIsExactOverFillPolysRange) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> wide(-32768, 32767 + 639);
  std::uniform_int_distribution<int> near(-60, 700);
  std::uniform_int_distribution<int> coin(0, 3);
  Page stepping;
  Page exact;
  for (int round = 0; round < 20000; ++round) {
    const int mode = round % 4;  // far, near, mixed, slivers through the screen
    std::vector<RasterPoint> points;
    const int count = 3 + round % 9;
    for (int i = 0; i < count; ++i) {
      const bool far = mode == 0 || (mode == 2 && coin(random) == 0) || (mode == 3 && i % 2 == 0);
      RasterPoint p =
          far ? RasterPoint{wide(random), wide(random)} : RasterPoint{near(random), near(random)};
      if (mode == 3 && i % 2 == 1) {
        p = {points.back().X + coin(random) - 1, -points.back().Y + near(random)};
      }
      points.push_back(p);
    }
    std::vector<RasterPoint> spiked = points;
    spiked.insert(spiked.begin() + 1, {{1 << 28, points[0].Y}, points[0]});
    ResizePage(stepping, 640, 480);
    ResizePage(exact, 640, 480);
    std::uniform_int_distribution<int> cx(0, 639);
    std::uniform_int_distribution<int> cy(0, 479);
    int x1 = cx(random), x2 = cx(random), y1 = cy(random), y2 = cy(random);
    const ClipRect clip = round % 3 == 0 ? WholePage(exact)
                                         : ClipRect{std::min(x1, x2), std::min(y1, y2),
                                                    std::max(x1, x2), std::max(y1, y2)};
    RasterFillPolygon(stepping, clip, points.data(), count, 1);
    RasterFillPolygon(exact, clip, spiked.data(), static_cast<int>(spiked.size()), 1);
    ASSERT_EQ(stepping.Pixels, exact.Pixels) << "round " << round;
  }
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
