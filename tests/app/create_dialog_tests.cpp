#include "app/create_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "support/in_process.h"
#include "support/menu_keys.h"
#include "support/menu_screen.h"
#include "support/program_fixture.h"

namespace {

using CreateDialogTest = ProgramStateTest;

// Keys that answer the dialog: the polygon count, then per polygon its point count and the
// three coordinates of each point (taken from coords in turn, cycling).
std::string CreationKeys(const std::string& polygons, const std::vector<std::string>& pointCounts,
                         const std::vector<int>& pointsAsked,
                         const std::vector<std::string>& coords) {
  std::string keys = Typed(polygons);
  size_t next = 0;
  for (size_t i = 0; i < pointCounts.size(); ++i) {
    keys += Typed(pointCounts[i]);
    for (int k = 0; k < 3 * pointsAsked[i]; ++k) {
      keys += Typed(coords[next++ % coords.size()]);
    }
  }
  return keys;
}

Real48 R(long value) {
  return Real48FromInt(value);
}

TEST(CreatePrompts, AreBuiltAsShown) {
  EXPECT_EQ(PolygonCountPrompt(), "Enter number of polygons (MAX = 30 ) : ");
  EXPECT_EQ(PointCountPrompt(2), "Enter Number of points (MAX = 11 ) [Polygon 2]: ");
  EXPECT_EQ(PointCountPrompt(30), "Enter Number of points (MAX = 11 ) [Polygon 30]: ");
  EXPECT_EQ(PointPrompt(3), "Enter point 3 : ");
}

TEST_F(CreateDialogTest, TypedCoordinatesGoToTheirPointsInOrder) {
  // Two triangles; the coordinates count up so that each lands in a place of its own.
  std::vector<std::string> coords;
  for (int v = 1; v <= 18; ++v) {
    coords.push_back(std::to_string(v));
  }
  coords[0] = "0.5";
  RunDialog(CreateObjectDialog, CreationKeys("2", {"3", "3"}, {3, 3}, coords));
  ASSERT_EQ(TheObject.PolygonCount, 2);
  EXPECT_EQ(TheObject.Polygons[0].PointCount, 3);
  EXPECT_EQ(TheObject.Polygons[1].PointCount, 3);
  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[0].Points[0].X), 0.5);
  EXPECT_EQ(TheObject.Polygons[0].Points[0].Y, R(2));
  EXPECT_EQ(TheObject.Polygons[0].Points[2].Z, R(9));
  EXPECT_EQ(TheObject.Polygons[1].Points[0].X, R(10));
  EXPECT_EQ(TheObject.Polygons[1].Points[2].Z, R(18));
  EXPECT_TRUE(ObjectLoaded);
  // Z of the six points: 3, 6, 9, 12, 15, 18; their mean 10.5, halved.
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 5.25);
}

TEST_F(CreateDialogTest, CountsAboveTheLimitsAreCut) {
  struct Case {
    std::string Polygons, Points;
    int PolygonsKept, PointsKept;
  } cases[] = {
      {"31", "12", 30, 11}, {"99999", "0", 30, 0}, {"30", "11", 30, 11}, {"1", "99", 1, 11}};
  for (const Case& c : cases) {
    SetUp();
    std::vector<std::string> counts(static_cast<size_t>(c.PolygonsKept), c.Points);
    std::vector<int> asked(counts.size(), c.PointsKept);
    RunDialog(CreateObjectDialog, CreationKeys(c.Polygons, counts, asked, {"40"}));
    EXPECT_EQ(TheObject.PolygonCount, c.PolygonsKept) << c.Polygons;
    for (int i = 0; i < c.PolygonsKept; ++i) {
      EXPECT_EQ(TheObject.Polygons[i].PointCount, c.PointsKept) << c.Points;
    }
    EXPECT_TRUE(ObjectLoaded);
    // Every Z is 40, or there is no point at all, which gives the depth 0.
    EXPECT_EQ(ProjectionDepth, R(c.PointsKept > 0 ? 20 : 0)) << c.Polygons << " " << c.Points;
  }
}

TEST_F(CreateDialogTest, ZeroPolygonsAsksNothingMoreAndKeepsTheState) {
  for (bool loadedBefore : {false, true}) {
    SetUp();
    TheObject.PolygonCount = 3;
    TheObject.Polygons[0].PointCount = 4;
    ObjectLoaded = loadedBefore;
    ProjectionDepth = R(7);
    RunDialog(CreateObjectDialog, "0<Enter>");
    EXPECT_EQ(TheObject.PolygonCount, 0);
    EXPECT_EQ(TheObject.Polygons[0].PointCount, 4);
    EXPECT_EQ(ObjectLoaded, loadedBefore);
    EXPECT_EQ(ProjectionDepth, R(7));
  }
}

TEST_F(CreateDialogTest, PolygonsAndPointsAboveTheNewCountsKeepTheirValues) {
  TheObject.PolygonCount = 5;
  for (int i = 0; i < 5; ++i) {
    TheObject.Polygons[i].PointCount = 4;
    for (int j = 0; j < 4; ++j) {
      TheObject.Polygons[i].Points[j].X = R(100 + 10 * i + j);
    }
  }
  // Polygon 1 gets 2 points, polygon 2 none.
  RunDialog(CreateObjectDialog, CreationKeys("2", {"2", "0"}, {2, 0}, {"1"}));
  EXPECT_EQ(TheObject.PolygonCount, 2);
  EXPECT_EQ(TheObject.Polygons[0].PointCount, 2);
  EXPECT_EQ(TheObject.Polygons[0].Points[1].X, R(1));
  EXPECT_EQ(TheObject.Polygons[0].Points[2].X, R(102));
  EXPECT_EQ(TheObject.Polygons[1].PointCount, 0);
  EXPECT_EQ(TheObject.Polygons[1].Points[0].X, R(110));
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(TheObject.Polygons[i].PointCount, 4);
    EXPECT_EQ(TheObject.Polygons[i].Points[3].X, R(100 + 10 * i + 3));
  }
  // Only the two points asked for count: both Z are 1.
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 0.5);
}

// The lower part of the screen, below every box, holds the band, the title and the hints in
// the colour the main menu left: the same pixels as drawing them through the library.
TEST_F(CreateDialogTest, DrawsTheBandTitleAndHintsInTheCurrentColour) {
  const Picture shown = RunDialog(CreateObjectDialog, "0<Enter>").Screen;
  MenuScreen screen;
  SetFillStyle(SolidFill, 7);
  Bar(0, 200, 639, 479);
  SetColor(1);
  SetTextStyle(ComplexFont, HorizDir, 3);
  OutTextXY(119, 210, "Object Creation Mode ");
  SetTextStyle(ComplexFont, HorizDir, 2);
  OutTextXY(30, 250, "Use SPACES to seperate coordinates of a point,");
  OutTextXY(30, 270, "e.g. : Instead of  (23,4.5,-17)  enter   23 4.5 -17 .");
  EXPECT_EQ(DifferingPixels(shown, ScreenPicture(), {0, 200, 639, 479}), 0);
  EXPECT_EQ(PixelAt(shown, 0, 199), 0);
  EXPECT_EQ(PixelAt(shown, 639, 200), 7);
}

}  // namespace
