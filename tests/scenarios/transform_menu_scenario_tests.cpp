// Transform Object through the whole program. The object is one point, so the Status page's
// centroid line shows its Z after the transformations.
#include <gtest/gtest.h>

#include <string>

#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/scenario.h"
#include "support/status_lines.h"

namespace {

TEST(TransformScenario, TransformationsActInTheOrderChosen) {
  struct Case {
    const char* Name;
    std::string Point;
    std::string Keys;
    std::string Depth, Z;  // as the Status page shows them afterwards
  } cases[] = {
      {"translate, then scale", "0 0 1",
       TranslationEntry + ThreeValues("0", "0", "10") + ScaleEntry + ThreeValues("2", "2", "2") +
           BackEntry,
       "  0.50", " 22.00"},
      {"scale, then translate", "0 0 1",
       ScaleEntry + ThreeValues("2", "2", "2") + TranslationEntry + ThreeValues("0", "0", "10") +
           BackEntry,
       "  0.50", " 12.00"},
      {"rotate about X", "0 1 0", RotationEntry + ThreeValues("90", "0", "0") + BackEntry, "  0.00",
       "  1.00"},
      {"display between", "0 0 1",
       TranslationEntry + ThreeValues("0", "0", "10") + TransformDisplayEntry + "<Esc>" + BackEntry,
       "  0.50", " 11.00"},
      {"back at once", "0 0 1.5", BackEntry, "  0.75", "  1.50"},
  };
  for (const Case& c : cases) {
    RunResult run = RunScenario({Start + CreateKeys({{c.Point}}) + TransformEntry + c.Keys +
                                     StatusShotKeys("status") + QuitEntry,
                                 "",
                                 {},
                                 {}});
    ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    EXPECT_EQ(StatusLinesDiffering(run.Shot("status"), c.Depth, c.Z), 0) << c.Name;
  }
}

// After the viewer the Edition Menu comes back on a cleared screen in the menu configuration.
TEST(TransformScenario, TheMenuReturnsAfterDisplay) {
  RunResult run =
      RunScenario({Start + CreateKeys({{"1 0 0"}}) + TransformEntry + TransformDisplayEntry +
                       "<Esc><shot menu>" + BackEntry + QuitEntry,
                   "",
                   {},
                   {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Picture menu = run.Shot("menu");
  EXPECT_EQ(menu.Height, 480);
  EXPECT_EQ(PixelAt(menu, 5, 5), 0) << "cleared";
  EXPECT_EQ(PixelAt(menu, 222, 43), 7) << "inside the menu box";
}

}  // namespace
