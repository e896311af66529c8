// Transform Object through the whole program. The object is one point, so the Status page's
// centroid line shows its Z after the transformations. Every choice of the menu, and Display in
// between, is tested on the menu itself in transform_menu_tests.cpp; here the order chosen shows
// through the main menu and the Status page.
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
    std::string Keys;
    std::string Z;  // as the Status page shows it afterwards
  } cases[] = {
      {"translate, then scale",
       TranslationEntry + ThreeValues("0", "0", "10") + ScaleEntry + ThreeValues("2", "2", "2") +
           BackEntry,
       " 22.00"},
      {"scale, then translate",
       ScaleEntry + ThreeValues("2", "2", "2") + TranslationEntry + ThreeValues("0", "0", "10") +
           BackEntry,
       " 12.00"},
  };
  for (const Case& c : cases) {
    RunResult run = RunScenario({Start + CreateKeys({{"0 0 1"}}) + TransformEntry + c.Keys +
                                     StatusShotKeys("status") + QuitEntry,
                                 "",
                                 {},
                                 {}});
    ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    EXPECT_EQ(StatusLinesDiffering(run.Shot("status"), "  0.50", c.Z), 0) << c.Name;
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
