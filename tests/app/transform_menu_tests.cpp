/*
 * Plays typed menu keys into TransformMenu through RunDialog and checks where they leave the one
 * point of a one-polygon object. The fixture loads that object into the global TheObject, Place
 * gives the point its start, and the results are read back from TheObject and the other program
 * globals. Those globals carry over between runs, so they must be set up before each one.
 */
#include "app/transform_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "support/in_process.h"
#include "support/menu_keys.h"
#include "support/program_fixture.h"

namespace {

class TransformMenuTest : public ProgramStateTest {
 protected:
  void SetUp() override {
    ProgramStateTest::SetUp();
    ObjectLoaded = true;
    TheObject.PolygonCount = 1;
    TheObject.Polygons[0].PointCount = 1;
  }
  // The coordinates pass through decimal text, and std::to_string writes six decimals, so a finer
  // value would be rounded before it becomes a Real48.
  static void Place(double x, double y, double z) {
    Point3& p = TheObject.Polygons[0].Points[0];
    p.X = Real48FromText(std::to_string(x));
    p.Y = Real48FromText(std::to_string(y));
    p.Z = Real48FromText(std::to_string(z));
  }
};

TEST_F(TransformMenuTest, ChoicesActInTheOrderChosenWhenTheMenuIsLeft) {
  // Order shows in the numbers: translating first gives (1 + 10) * 2 = 22, scaling first gives 1 *
  // 2 + 10 = 12. For a shear the first value picks the driving axis: with 2, 0.5, 3 the point (0,
  // 0, 2) gets X = 0.5 * 2 = 1 and Y = 3 * 2 = 6.
  struct Case {
    const char* Name;
    double From[3];
    std::string Keys;
    double To[3];
  } cases[] = {
      {"translation",
       {1, 2, 3},
       TranslationEntry + ThreeValues("10", "0", "0") + BackEntry,
       {11, 2, 3}},
      {"translate then scale",
       {1, 0, 0},
       TranslationEntry + ThreeValues("10", "0", "0") + ScaleEntry + ThreeValues("2", "2", "2") +
           BackEntry,
       {22, 0, 0}},
      {"scale then translate",
       {1, 0, 0},
       ScaleEntry + ThreeValues("2", "2", "2") + TranslationEntry + ThreeValues("10", "0", "0") +
           BackEntry,
       {12, 0, 0}},
      {"rotation about X",
       {0, 1, 0},
       RotationEntry + ThreeValues("90", "0", "0") + BackEntry,
       {0, 0, 1}},
      {"scale by zeros", {1, 2, 3}, ScaleEntry + ThreeValues("0", "", "0") + BackEntry, {1, 2, 3}},
      {"shear by X", {1, 0, 0}, ShearEntry + ThreeValues("0", "1", "0") + BackEntry, {1, 1, 0}},
      {"shear by Z", {0, 0, 2}, ShearEntry + ThreeValues("2", "0.5", "3") + BackEntry, {1, 6, 2}},
      {"shear, no such axis",
       {1, 2, 3},
       ShearEntry + ThreeValues("3", "5", "5") + BackEntry,
       {1, 2, 3}},
      {"back at once", {1, 2, 3}, BackEntry, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once per test, not per case, so it is called again here to keep one
    // case's state out of the next.
    SetUp();
    Place(c.From[0], c.From[1], c.From[2]);
    // Set so that the false expected below must come from the run, even where the point does not
    // move.
    DepthSorted = true;
    RunDialog(TransformMenu, c.Keys);
    const Point3& p = TheObject.Polygons[0].Points[0];
    EXPECT_NEAR(Real48ToDouble(p.X), c.To[0], 1e-9) << c.Name;
    EXPECT_NEAR(Real48ToDouble(p.Y), c.To[1], 1e-9) << c.Name;
    EXPECT_NEAR(Real48ToDouble(p.Z), c.To[2], 1e-9) << c.Name;
    EXPECT_FALSE(DepthSorted) << c.Name;
  }
}

// Display applies what was composed; leaving later applies only what came after it, and the
// menu comes back in the menu configuration.
TEST_F(TransformMenuTest, DisplayAppliesOnceAndReopensTheMenuConfiguration) {
  Place(1, 0, 0);
  MenuGraphicsOpen = true;
  // Display moves the point to 11 and the later scaling doubles it to 22. If the translation were
  // still composed on leaving, the result would be (11 + 10) * 2 = 42.
  const InProcessRun run = RunDialog(
      TransformMenu, TranslationEntry + ThreeValues("10", "0", "0") + TransformDisplayEntry +
                         "<Esc>" + ScaleEntry + ThreeValues("2", "1", "1") + BackEntry);
  EXPECT_NEAR(Real48ToDouble(TheObject.Polygons[0].Points[0].X), 22, 1e-9);
  EXPECT_TRUE(run.GraphicsShown);
  EXPECT_EQ(run.Screen.Height, 480);
  EXPECT_FALSE(MenuGraphicsOpen);
}

}  // namespace
