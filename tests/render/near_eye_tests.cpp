// Polygons with a point next to the plane Z = 0, whose projection leaves the 16 bits of a
// ScreenPoint: drawn along their true edges, outlined and filled alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "geometry/adopt_object.h"
#include "geometry/depth_order.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "render/banner.h"
#include "render/draw_object.h"
#include "render/projection.h"
#include "render/range_clip.h"
#include "render/viewer_graphics.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/program_fixture.h"
#include "support/sample_objects.h"
#include "viewer/view_object.h"

namespace {

Real48 N(long value) {
  return Real48FromInt(value);
}

// Made from text because N takes whole numbers only.
const Real48 Micro = Real48FromText("0.000001");

// The true line through two projected points, as y at a column.
struct TrueLine {
  long double X0, Y0, Slope;
  long double At(int x) const { return Y0 + Slope * (x - X0); }
};

// Works from the unrounded projections, so a point far outside 16 bits still gives the right
// slope. The two points must project to different columns, or the slope divides by zero. Callers
// pass the point on the screen first, which keeps the line anchored near the columns they ask
// about.
TrueLine Through(const Point3& a, const Point3& b) {
  const ExactPoint p = ProjectExactly(a);
  const ExactPoint q = ProjectExactly(b);
  return {p.X, p.Y, (q.Y - p.Y) / (q.X - p.X)};
}

class NearEyeTest : public ::testing::Test {
 protected:
  // The changes follow InitDefaults so that it cannot undo them. The banner is off because the
  // tests count lit pixels and expect black around the polygon.
  void SetUp() override {
    InitDefaults();
    TheObject = Object3D{};
    ShowBanner = false;
    ProjectionDepth = N(100);
    ViewerState state;
    EnterViewerGraphics(state);
  }
  // Pairs with EnterViewerGraphics in SetUp; the defaults are set again because tests here change
  // global state such as FillMode.
  void TearDown() override {
    CloseGraph();
    InitDefaults();
  }
  const Point3 Far = {N(-50), N(0), N(200)};          // drawn at (294, 174)
  const Point3 NearEye = {N(100), N(10), Micro};      // some 10^10 pixels off to the right
  const Point3 FarBelow = {N(-50), N(-100), N(200)};  // drawn at (294, 224)
};

TEST_F(NearEyeTest, TheEdgeTowardAPointJustInFrontOfTheEyeFollowsItsTrueLine) {
  TheObject.PolygonCount = 1;
  SetPolygon(1, {Far, NearEye});
  ResetDepthOrder();
  DrawObject();
  const TrueLine line = Through(Far, NearEye);
  // NearEye projects about 10^10 pixels right and 10^9 up, a rise of one row in ten columns. From
  // column 294 to 639 that is 345 columns, so 34.5 rows up from 174: 139.5.
  EXPECT_NEAR(static_cast<double>(line.At(639)), 139.5, 0.5) << "it leaves the screen almost level";
  // Checks both ways: a lit pixel in these columns must lie within one row of the line, and a
  // column without one is a gap. Scanning the full height also catches stray pixels far from the
  // edge.
  for (int x = 294; x <= 639; ++x) {
    int lit = 0;
    for (int y = 0; y < 350; ++y) {
      if (GetPixel(x, y) == 15) {
        ++lit;
        EXPECT_LE(std::fabs(y - static_cast<double>(line.At(x))), 1.0) << x << "," << y;
      }
    }
    EXPECT_GE(lit, 1) << "column " << x;
  }
  EXPECT_EQ(GetPixel(293, 174), 0) << "nothing beyond the far point";
}

TEST_F(NearEyeTest, AFilledPolygonIsBoundedByTheSameTrueEdge) {
  TheObject.PolygonCount = 1;
  SetPolygon(1, {Far, NearEye, FarBelow});
  ResetDepthOrder();
  FillMode = true;
  FillColor = 4;
  // SetUp entered viewer graphics before FillColor became 4, so the graph is given the colour
  // here, before drawing.
  SetFillStyle(SolidFill, FillColor);
  DrawObject();
  const TrueLine upper = Through(Far, NearEye);
  const TrueLine lower = Through(FarBelow, NearEye);
  // Both edges rise one row in ten columns, so the strip stays about 50 rows tall. At column 320
  // they are near rows 171 and 221, and the rows looked at are 168, 196 and 224; the margin of 3
  // keeps clear of the outline and of rounding.
  for (int x : {320, 450, 600, 639}) {
    const int top = static_cast<int>(std::lround(upper.At(x)));
    const int bottom = static_cast<int>(std::lround(lower.At(x)));
    EXPECT_EQ(GetPixel(x, top - 3), 0) << "above the upper edge at " << x;
    EXPECT_EQ(GetPixel(x, (top + bottom) / 2), 4) << "inside at " << x;
    EXPECT_EQ(GetPixel(x, bottom + 3), 0) << "below the lower edge at " << x;
  }
}

// The lists do not own their points: the arrays behind them live as long as the cases array in the
// test, so a copy of a case must not outlive it.
struct ClipCase {
  const char* What;
  std::initializer_list<ExactPoint> In;
  std::initializer_list<ScreenPoint> Out;
};

ExactPoint At(long double x, long double y) {
  ExactPoint p;
  p.X = x;
  p.Y = y;
  // One coordinate out of range makes the whole point unfit, and Rounded is then (0, 0), as a
  // larger value could not be held in 16 bits.
  p.Fits = std::fabs(x) < 32767 && std::fabs(y) < 32767;
  p.Rounded = {static_cast<int16_t>(p.Fits ? std::lround(x) : 0),
               static_cast<int16_t>(p.Fits ? std::lround(y) : 0)};
  return p;
}

TEST(ClipToScreenRange, CutsAlongTheTrueEdgesAndKeepsThePointsInside) {
  // The points form a closed path, so a segment is walked there and back and its cut point comes
  // twice. At x = 32767 the slope of -0.1 gives -3276.7, rounded to -3277. In the last case the
  // long side, x + y = 65534, only touches the square's corner, which is why (32767, 32767) is
  // repeated.
  const ClipCase cases[] = {
      {"inside: unchanged", {At(1, 2), At(30, 2), At(30, 40)}, {{1, 2}, {30, 2}, {30, 40}}},
      {"a segment out to the right, there and back",
       {At(0, 0), At(1e12, -1e11)},
       {{32767, -3277}, {0, 0}, {32767, -3277}}},
      {"a point wholly beyond", {At(1e9, 1e9)}, {}},
      {"both ends beyond, the middle across the square",
       {At(-1e9, 10), At(1e9, 10)},
       {{32767, 10}, {-32768, 10}, {-32768, 10}, {32767, 10}}},
      {"a corner cut off",
       {At(0, 0), At(65534, 0), At(0, 65534)},
       {{0, 32767}, {0, 0}, {32767, 0}, {32767, 32767}, {32767, 32767}}},
  };
  for (const ClipCase& c : cases) {
    const std::vector<ExactPoint> in(c.In);
    const std::vector<ScreenPoint> got = ClipToScreenRange(in.data(), static_cast<int>(in.size()));
    // Written as text, one comparison covers the number, order and values of the points, and a
    // failure shows both lists.
    std::string want;
    std::string have;
    for (const ScreenPoint& p : c.Out) {
      want += std::to_string(p.X) + "," + std::to_string(p.Y) + " ";
    }
    for (const ScreenPoint& p : got) {
      have += std::to_string(p.X) + "," + std::to_string(p.Y) + " ";
    }
    EXPECT_EQ(have, want) << c.What;
  }
}

// The outline of the object as each point's own projection draws it, the rule the viewer
// followed before a polygon was ever cut.
void DrawPointByPoint() {
  ClearDevice();
  SetColor(LineColor);
  for (int i = 0; i < TheObject.PolygonCount; ++i) {
    const Polygon& p = TheObject.Polygons[i];
    // One place more than a polygon's points, for the first point repeated at the end to close the
    // outline.
    ScreenPoint list[MaxPoints + 1];
    for (int j = 0; j < p.PointCount; ++j) {
      list[j] = ProjectPoint(p.Points[j]);
    }
    list[p.PointCount] = list[0];
    DrawPoly(p.PointCount + 1, list);
  }
  DrawBanner();
}

TEST(NearEye, ACubePushedThroughTheEyeWithQDrawsAsBefore) {
  // Q moves the cube 10 towards the eye a frame: its front face reaches Z = 0 after 15, the
  // whole cube is behind the eye after 26, drawn mirrored.
  AdoptObject(MakeCube({0, 0, 200, 50}));
  std::string keys;
  constexpr int Steps = 30;
  for (int k = 1; k <= Steps; ++k) {
    keys += "Q<shot q" + std::to_string(k) + ">";
  }
  // The viewer runs to its end first and its shots are kept in run; only then is the graph opened
  // again for the reference drawings.
  const InProcessRun run = RunInProcess(ViewObject, keys + "<Esc>");
  ViewerState state;
  EnterViewerGraphics(state);
  for (int k = 1; k <= Steps; ++k) {
    // Built afresh at its distance instead of moved: after 15 presses the centre is at 50 and the
    // front face, 50 nearer, at 0.
    AdoptObject(MakeCube({0, 0, 200 - 10 * k, 50}));
    // Set after each AdoptObject, so the reference is projected at 100 whatever adopting an object
    // leaves there.
    ProjectionDepth = N(100);
    DrawPointByPoint();
    const Picture shot = run.Shot("q" + std::to_string(k));
    int differ = 0;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        differ += PixelAt(shot, x, y) != GetPixel(x, y);
      }
    }
    EXPECT_EQ(differ, 0) << "after " << k << " presses";
  }
  CloseGraph();
}

}  // namespace
