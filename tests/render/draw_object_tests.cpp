/*
 * Draws small objects into the real graphics screen and reads the pixels back. The fixture resets
 * the shared program state and opens the graphics before each test; a test then fills TheObject,
 * usually resets the depth order, calls DrawObject and checks chosen points or counts colours.
 * That order matters, because drawing reads the object, the depth table and the mode flags from
 * globals.
 */
#include "render/draw_object.h"

#include <gtest/gtest.h>

#include "geometry/depth_order.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "render/viewer_graphics.h"
#include "support/picture.h"
#include "support/program_fixture.h"

namespace {

Point3 P(long x, long y, long z) {
  return {Real48FromInt(x), Real48FromInt(y), Real48FromInt(z)};
}

class DrawObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDefaults();
    TheObject = Object3D{};
    // In this mode a point lands at (319 + X, 174 - Y) whatever its Z, so expected pixels follow
    // by hand: P(-100, -100, 5) is at (219, 274).
    ParallelMode = true;  // pixels at X and Y about the centre
    ViewerState state;
    EnterViewerGraphics(state);
  }
  void TearDown() override { CloseGraph(); }
};

TEST_F(DrawObjectTest, AnObjectWithNoPolygonShowsTheBannerAlone) {
  DrawObject();
  EXPECT_EQ(GetPixel(170, 14), 15) << "the frame";
  EXPECT_EQ(GetPixel(470, 47), 15);
  EXPECT_EQ(GetPixel(175, 44), 2) << "the green box";
  EXPECT_GT(CountColour(ScreenPicture(), {180, 19, 180 + 33 * 8 - 1, 26}, 15), 100)
      << "the credit line";
  EXPECT_GT(CountColour(ScreenPicture(), {230, 32, 230 + 17 * 8 - 1, 39}, 15), 50)
      << "Press F1 for Help";
  // The banner spans columns 170 to 470 and rows 14 to 47, 301 by 34 pixels. Everything else must
  // be black, and nothing within it.
  EXPECT_EQ(CountColour(ScreenPicture(), {0, 0, 639, 349}, 0), 640 * 350 - 301 * 34);
  EXPECT_EQ(GetColor(), LineColor);
}

TEST_F(DrawObjectTest, PolygonsOfOneTwoAndNoPointDrawAPixelALineAndNothing) {
  TheObject.PolygonCount = 3;
  SetPolygon(1, {P(-100, -100, 5)});
  SetPolygon(2, {P(0, -50, 5), P(100, -50, 5)});
  SetPolygon(3, {});
  ResetDepthOrder();
  FillMode = true;
  DrawObject();
  // Starting at row 100 keeps the banner's white out of the count. The line from X 0 to 100
  // includes both ends, hence 101 pixels.
  EXPECT_EQ(CountColour(ScreenPicture(), {0, 100, 639, 349}, 15), 1 + 101);
  EXPECT_EQ(GetPixel(219, 274), 15);
  EXPECT_EQ(CountColour(ScreenPicture(), {319, 224, 419, 224}, 15), 101);
}

TEST_F(DrawObjectTest, FilledFacesShowTheFillInsideTheLineOnTheEdgesAndTheNearerOnTop) {
  // Polygon 1 is the nearer, yet painted last: its fill covers the farther face's edge.
  TheObject.PolygonCount = 2;
  SetPolygon(1, {P(-40, -40, 100), P(40, -40, 100), P(40, 40, 100), P(-40, 40, 100)});
  SetPolygon(2, {P(0, -60, 200), P(120, -60, 200), P(120, 60, 200), P(0, 60, 200)});
  ResetDepthOrder();
  FillMode = true;
  LineColor = 14;
  FillColor = 4;
  SetColor(LineColor);
  SetFillStyle(SolidFill, FillColor);
  DrawObject();
  // Column 319 lies inside the nearer face, which spans 279 to 359. Painting in number order would
  // put polygon 2 on top and leave its edge colour 14 here.
  EXPECT_EQ(GetPixel(319, 174), 4) << "the farther face's left edge, under the nearer face";
  EXPECT_EQ(GetPixel(279, 174), 14) << "the nearer face's left edge";
  EXPECT_EQ(GetPixel(300, 160), 4) << "inside the nearer face";
  EXPECT_EQ(GetPixel(400, 160), 4) << "inside the farther face";
  EXPECT_EQ(GetPixel(439, 174), 14) << "the farther face's right edge";
  EXPECT_EQ(GetPixel(500, 174), 0);
}

TEST_F(DrawObjectTest, OutlinesAreDrawnInTheOrderTheTableHoldsAndTheBannerLast) {
  TheObject.PolygonCount = 1;
  // The corners land at columns 19 and 619 and rows 24 and 324, so the top edge runs through the
  // banner's rows.
  SetPolygon(1, {P(-300, 150, 1), P(300, 150, 1), P(300, -150, 1), P(-300, -150, 1)});
  ResetDepthOrder();
  DrawObject();
  EXPECT_EQ(GetPixel(19, 100), 15) << "outline";
  EXPECT_EQ(GetPixel(19 + 5, 100), 0) << "not filled";
  EXPECT_EQ(GetPixel(100, 24), 15) << "the outline's top edge ...";
  EXPECT_EQ(GetPixel(300, 24), 2) << "... is under the banner";
}

TEST_F(DrawObjectTest, CountsBeyondTheRecordAreCutAndUnsetEntriesSkipped) {
  for (int i = 1; i <= MaxPolygons; ++i) {
    SetPolygon(i, {P(i, 0, i)});
  }
  // This polygon holds one point but claims 65535; following the claim would read far past its
  // points.
  TheObject.Polygons[4].PointCount = 65535;
  TheObject.PolygonCount = 65535;
  for (DepthEntry& entry : DepthTable) {
    entry = DepthEntry{};  // as before the first object: every entry names polygon 0
  }
  DrawObject();
  EXPECT_EQ(CountColour(ScreenPicture(), {0, 100, 639, 349}, 15), 0);
  // The table is not refilled before this second draw, yet the points of polygons 1 and 30 must
  // appear, at 319 + 1 and 319 + 30. Filled drawing thus cannot depend on the blank entries that
  // left the outline draw empty.
  FillMode = true;
  DrawObject();
  EXPECT_EQ(GetPixel(320, 174), 15);
  EXPECT_EQ(GetPixel(349, 174), 15);
}

}  // namespace
