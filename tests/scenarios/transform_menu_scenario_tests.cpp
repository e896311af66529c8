// Transform Object through the whole program. The object is one point, so the Status page's
// centroid line shows its Z after the transformations.
#include <gtest/gtest.h>

#include <string>

#include "main_menu_keys.h"
#include "status_lines.h"
#include "support/scenario.h"

namespace {

const std::string Translation = "<Enter>";
const std::string Rotation = "<Down><Enter>";
const std::string Scale = "<Down><Down><Enter>";
const std::string Display = "<Up><Up><Enter>";
const std::string Back = "<Up><Enter>";

std::string Values(const std::string& a, const std::string& b, const std::string& c) {
  return Typed(a) + Typed(b) + Typed(c);
}

TEST(TransformScenario, TransformationsActInTheOrderChosen) {
  struct Case {
    const char* Name;
    std::string Point;
    std::string Keys;
    std::string Depth, Z;  // as the Status page shows them afterwards
  } cases[] = {
      {"translate, then scale", "0 0 1",
       Translation + Values("0", "0", "10") + Scale + Values("2", "2", "2") + Back, "  0.50",
       " 22.00"},
      {"scale, then translate", "0 0 1",
       Scale + Values("2", "2", "2") + Translation + Values("0", "0", "10") + Back, "  0.50",
       " 12.00"},
      {"rotate about X", "0 1 0", Rotation + Values("90", "0", "0") + Back, "  0.00", "  1.00"},
      {"display between", "0 0 1", Translation + Values("0", "0", "10") + Display + "<Esc>" + Back,
       "  0.50", " 11.00"},
      {"back at once", "0 0 1.5", Back, "  0.75", "  1.50"},
  };
  for (const Case& c : cases) {
    RunResult run = RunScenario({Start + CreateKeys({{c.Point}}) + TransformEntry + c.Keys +
                                     StatusShotKeys("status") + QuitEntry,
                                 "",
                                 {},
                                 {}});
    ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    EXPECT_EQ(StatusValueLines(run.LoadShot("status")), ExpectedStatusValueLines(c.Depth, c.Z))
        << c.Name;
  }
}

// After the viewer the Edition Menu comes back on a cleared screen in the menu configuration.
TEST(TransformScenario, TheMenuReturnsAfterDisplay) {
  RunResult run = RunScenario({Start + CreateKeys({{"1 0 0"}}) + TransformEntry + Display +
                                   "<Esc><shot menu>" + Back + QuitEntry,
                               "",
                               {},
                               {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Shot menu = run.LoadShot("menu");
  EXPECT_EQ(menu.Height, 480);
  EXPECT_EQ(menu.At(5, 5), 0) << "cleared";
  EXPECT_EQ(menu.At(222, 43), 7) << "inside the menu box";
}

}  // namespace
