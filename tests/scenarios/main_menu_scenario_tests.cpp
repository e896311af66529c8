// The program from start-up: the title with its snow, the main menu, the refusal notice, Quit.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_menu.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "screenkit/popup_menu.h"
#include "support/menu_screen.h"
#include "support/menu_shots.h"
#include "support/picture.h"
#include "support/scenario.h"

namespace {

// The title alone, as start-up draws it.
Picture TitleAlone() {
  MenuScreen screen;
  SetTextStyle(ComplexFont, HorizDir, 6);
  OutTextXY(100, 200, "Tessaloom");
  return ScreenPicture();
}

}  // namespace

TEST(StartUp, SnowSettlesOnTheTitleUntilAKey) {
  RunResult run = RunScenario({"<wait 30000><shot title><Space><wait 1><Up><Enter>", "", {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Picture shot = run.Shot("title");
  ASSERT_EQ(shot.Width, 640);
  ASSERT_EQ(shot.Height, 480);
  const Picture title = TitleAlone();
  const int titleBottom = BoundingBox(title, WholePicture(title)).Y2;
  int snow = 0;
  int lowest = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int pixel = PixelAt(shot, x, y);
      ASSERT_TRUE(pixel == 0 || pixel == 15) << x << "," << y;
      if (pixel == 15 && PixelAt(title, x, y) == 0) {
        ++snow;
        lowest = std::max(lowest, y);
      }
    }
  }
  // Snow lies on the strokes only: the falling flakes were erased before the shot.
  EXPECT_GT(snow, 200);
  EXPECT_LT(lowest, titleBottom);
}

TEST(StartUp, KeysOfTheSnowfallNeverReachTheMenu) {
  // Kept, Down Down Enter would choose Save and show a notice, and x would dismiss it.
  RunResult run =
      RunScenario({"<Down><Down><Enter>x<wait 1><shot menu><Up><shot up><Enter>", "", {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, QuitOutput());
  const MenuGeometry box = MainMenuBox();
  const Picture menu = run.Shot("menu");
  EXPECT_EQ(HighlightedEntry(menu, box), 1);
  EXPECT_EQ(HighlightedEntry(run.Shot("up"), box), 7);
  // A cleared screen: nothing of the title or the snow, only the box and the title above it.
  int stray = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inBox = x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom;
      const bool menuTitle = y >= box.Top - 10 && y < box.Top && x >= box.Left + 10;
      stray += !inBox && !menuTitle && PixelAt(menu, x, y) != 0;
    }
  }
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(PixelAt(menu, box.Left + 2, box.Bottom - 2), 7);
  EXPECT_EQ(PixelAt(menu, box.Left, box.Top), 1);
}

TEST(MainMenu, EntriesThreeToSixAreRefusedWithANotice) {
  const MenuGeometry box = MainMenuBox();
  for (int entry = 3; entry <= 6; ++entry) {
    std::string keys = "<Space><wait 1><shot menu>";
    for (int i = 1; i < entry; ++i) {
      keys += "<Down>";
    }
    keys += "<Enter><shot notice>x<shot again><Up><Enter>";
    RunResult run = RunScenario({keys, "", {}, {}});
    ASSERT_EQ(run.Status, 0) << entry << run.Err;
    EXPECT_EQ(run.Out, QuitOutput());
    const Picture notice = run.Shot("notice");
    EXPECT_EQ(PixelAt(notice, 0, 0), 14) << entry;
    EXPECT_EQ(PixelAt(notice, 500, 40), 14);
    EXPECT_EQ(PixelAt(notice, 501, 40), 0);
    EXPECT_EQ(PixelAt(notice, 250, 5), 1);
    EXPECT_EQ(PixelAt(notice, 499, 39), 1);
    // Two lines of yellow 8x8 text from (10, 10) and (10, 20), as long as their texts.
    EXPECT_GT(CountColour(notice, {10, 10, 10 + 8 * 40 - 1, 17}, 14), 100);
    EXPECT_EQ(CountColour(notice, {10 + 8 * 40, 10, 498, 17}, 14), 0);
    EXPECT_GT(CountColour(notice, {10, 20, 10 + 8 * 26 - 1, 27}, 14), 60);
    EXPECT_EQ(CountColour(notice, {10 + 8 * 26, 20, 498, 27}, 14), 0);
    EXPECT_EQ(CountColour(notice, {1, 30, 499, 39}, 14), 0);
    // Put back pixel for pixel, the menu's title above the box included, and the menu shown
    // again from entry 1.
    const Picture menu = run.Shot("menu");
    const Picture again = run.Shot("again");
    EXPECT_EQ(DifferingPixels(again, menu), 0) << entry;
    EXPECT_EQ(HighlightedEntry(again, box), 1);
  }
}

TEST(MainMenu, ExtendedKeyDismissingTheNoticeMovesTheHighlightAtOnce) {
  const MenuGeometry box = MainMenuBox();
  const struct {
    const char* Key;
    int Highlighted;
    const char* ToQuit;
  } cases[] = {{"<Up>", 7, "<Enter>"}, {"<Down>", 2, "<Up><Up><Enter>"}};
  for (const auto& c : cases) {
    RunResult run = RunScenario(
        {std::string("<Space><wait 1><Down><Down><Enter>") + c.Key + "<shot after>" + c.ToQuit,
         "",
         {},
         {}});
    EXPECT_EQ(run.Status, 0) << c.Key << run.Err;
    const Picture after = run.Shot("after");
    EXPECT_EQ(HighlightedEntry(after, box), c.Highlighted) << c.Key;
    EXPECT_EQ(PixelAt(after, 0, 0), 0);  // the notice is gone
  }
}

TEST(MainMenu, QuitClosesTheGraphicsAndWritesTheCreditLine) {
  RunResult run = RunScenario({"<Space><wait 1><Up><Enter>", "", {}, {}});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, QuitOutput());
  EXPECT_EQ(std::string(CreditLine).size(), 33u);
  EXPECT_EQ(run.Err, "");
}
