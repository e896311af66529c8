#include "app/transform_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_test.h"
#include "geometry/depth_order.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"

namespace {

// Menu keys: the highlight starts on entry 1 each time.
const std::string Translation = "<Enter>";
const std::string Rotation = "<Down><Enter>";
const std::string Scale = "<Down><Down><Enter>";
const std::string Shear = "<Down><Down><Down><Enter>";
const std::string Display = "<Up><Up><Enter>";
const std::string Back = "<Up><Enter>";

std::string Values(const std::string& a, const std::string& b, const std::string& c) {
  return Typed(a) + Typed(b) + Typed(c);
}

class TransformMenuTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ObjectLoaded = true;
    TheObject.PolygonCount = 1;
    TheObject.Polygons[0].PointCount = 1;
  }
  static void Place(double x, double y, double z) {
    Point3& p = TheObject.Polygons[0].Points[0];
    p.X = Real48FromText(std::to_string(x));
    p.Y = Real48FromText(std::to_string(y));
    p.Z = Real48FromText(std::to_string(z));
  }
};

TEST_F(TransformMenuTest, ChoicesActInTheOrderChosenWhenTheMenuIsLeft) {
  struct Case {
    const char* Name;
    double From[3];
    std::string Keys;
    double To[3];
  } cases[] = {
      {"translation", {1, 2, 3}, Translation + Values("10", "0", "0") + Back, {11, 2, 3}},
      {"translate then scale",
       {1, 0, 0},
       Translation + Values("10", "0", "0") + Scale + Values("2", "2", "2") + Back,
       {22, 0, 0}},
      {"scale then translate",
       {1, 0, 0},
       Scale + Values("2", "2", "2") + Translation + Values("10", "0", "0") + Back,
       {12, 0, 0}},
      {"rotation about X", {0, 1, 0}, Rotation + Values("90", "0", "0") + Back, {0, 0, 1}},
      {"scale by zeros", {1, 2, 3}, Scale + Values("0", "", "0") + Back, {1, 2, 3}},
      {"shear by X", {1, 0, 0}, Shear + Values("0", "1", "0") + Back, {1, 1, 0}},
      {"shear by Z", {0, 0, 2}, Shear + Values("2", "0.5", "3") + Back, {1, 6, 2}},
      {"shear, no such axis", {1, 2, 3}, Shear + Values("3", "5", "5") + Back, {1, 2, 3}},
      {"back at once", {1, 2, 3}, Back, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SetUp();
    Place(c.From[0], c.From[1], c.From[2]);
    DepthSorted = true;
    Run(c.Keys, TransformMenu);
    const Point3& p = TheObject.Polygons[0].Points[0];
    EXPECT_NEAR(Real48ToDouble(p.X), c.To[0], 1e-9) << c.Name;
    EXPECT_NEAR(Real48ToDouble(p.Y), c.To[1], 1e-9) << c.Name;
    EXPECT_NEAR(Real48ToDouble(p.Z), c.To[2], 1e-9) << c.Name;
    EXPECT_FALSE(DepthSorted) << c.Name;
    TearDown();
  }
}

// Display applies what was composed; leaving later applies only what came after it, and the
// menu comes back in the menu configuration.
TEST_F(TransformMenuTest, DisplayAppliesOnceAndReopensTheMenuConfiguration) {
  Place(1, 0, 0);
  MenuGraphicsOpen = true;
  Run(Translation + Values("10", "0", "0") + Display + "<Esc>" + Scale + Values("2", "1", "1") +
          Back,
      TransformMenu);
  EXPECT_NEAR(Real48ToDouble(TheObject.Polygons[0].Points[0].X), 22, 1e-9);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_FALSE(MenuGraphicsOpen);
}

}  // namespace
