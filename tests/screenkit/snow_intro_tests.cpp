/*
 * Checks the falling snow by lighting chosen pixels, placing flakes by hand, moving or drawing
 * them and reading the screen back. The flakes under test take the first slots, and the rest wait
 * at column 5, where they meet nothing. The last case runs the whole intro on a key script and
 * looks at the clock, the waiting key and the final screen.
 */
#include "screenkit/snow_intro.h"

#include <gtest/gtest.h>

#include "platform/graph/graph.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "support/in_process.h"
#include "support/menu_screen.h"
#include "support/picture.h"

namespace {

Snowfall OneFlake(int16_t x, int16_t y, int16_t speed) {
  Snowfall flakes;
  for (Snowflake& flake : flakes) {
    flake = Snowflake{5, 0, 1};  // far from anything the cases light
  }
  flakes[0] = Snowflake{x, y, speed};
  return flakes;
}

// The new column and speed are not fixed, so only their ranges are checked. Row -1 is just above
// the screen.
void ExpectStartedAgain(const Snowflake& flake) {
  EXPECT_EQ(flake.Y, -1);
  EXPECT_GE(flake.X, 0);
  EXPECT_LE(flake.X, 638);
  EXPECT_GE(flake.Speed, 1);
  EXPECT_LE(flake.Speed, 3);
}

}  // namespace

TEST(Snowfall, FlakeSettlesAboveTheFirstLitPixelOnItsWay) {
  MenuScreen screen;
  PutPixel(100, 52, 4);  // any colour stops a flake
  PutPixel(100, 50, 2);
  // At speed 3 the flake scans rows 47 to 50, so the pixel at 50 stops it and the one at 52 is out
  // of reach.
  Snowfall flakes = OneFlake(100, 47, 3);
  MoveSnow(flakes);
  ExpectStartedAgain(flakes[0]);
  EXPECT_EQ(GetPixel(100, 49), 15);
  EXPECT_EQ(GetPixel(99, 49), 15);
  EXPECT_EQ(GetPixel(101, 49), 15);
  EXPECT_EQ(GetPixel(100, 48), 15);
  EXPECT_EQ(GetPixel(99, 48), 0);
  EXPECT_EQ(GetPixel(100, 51), 0);
}

TEST(Snowfall, FlakesStartAgainAtTheBottomRowAndFallPastTheEdges) {
  // A flake starts again once Y + Speed reaches 479: 475 + 3 = 478 still falls, 476 + 3 = 479 does
  // not.
  const struct {
    int16_t Y;
    int16_t Speed;
    bool Again;
  } cases[] = {{475, 3, false}, {476, 3, true}, {477, 2, true},
               {478, 3, true},  {-1, 1, false}, {0, 1, false}};
  for (const auto& c : cases) {
    MenuScreen screen;
    Snowfall flakes = OneFlake(300, c.Y, c.Speed);
    MoveSnow(flakes);
    if (c.Again) {
      ExpectStartedAgain(flakes[0]);
    } else {
      EXPECT_EQ(flakes[0].Y, c.Y + c.Speed) << c.Y;
      EXPECT_EQ(flakes[0].X, 300);
    }
    // Moving alone lights no pixel; only settling does.
    EXPECT_EQ(CountColour(ScreenPicture(), {0, 0, 639, 479}, 0), 640 * 480) << c.Y;
  }
}

TEST(Snowfall, SnowGrowsOnPatternsOfEarlierFlakesInTheSameMove) {
  MenuScreen screen;
  Line(0, 200, 639, 200);
  Snowfall flakes = OneFlake(0, 197, 3);  // column 0: the left pixel of its pattern is clipped
  flakes[1] = Snowflake{0, 190, 3};
  flakes[2] = Snowflake{639, 197, 3};
  MoveSnow(flakes);
  EXPECT_EQ(GetPixel(0, 199), 15);
  EXPECT_EQ(GetPixel(1, 199), 15);
  EXPECT_EQ(GetPixel(0, 198), 15);
  EXPECT_EQ(flakes[1].Y, 193);  // its scan reached row 193 only
  MoveSnow(flakes);             // now rows 193..196 are clear of the pattern at 198
  // The flakes that started again at row -1 fall at most 3 rows a move, so they are still far
  // above the line here.
  MoveSnow(flakes);             // 196..199 meets it at 198
  EXPECT_EQ(GetPixel(0, 197), 15);
  EXPECT_EQ(GetPixel(0, 196), 15);
  EXPECT_EQ(GetPixel(639, 199), 15);
  EXPECT_EQ(GetPixel(638, 199), 15);
}

TEST(Snowfall, DrawSnowPlotsEveryFlakeAndClipsRowMinusOne) {
  MenuScreen screen;
  Snowfall flakes = OneFlake(10, -1, 1);
  flakes[1] = Snowflake{20, 30, 2};
  DrawSnow(flakes, 15);
  EXPECT_EQ(GetPixel(20, 30), 15);
  EXPECT_EQ(GetPixel(5, 0), 15);
  // Flake 0 is clipped and the fillers all share pixel (5, 0), which leaves two lit pixels.
  EXPECT_EQ(CountColour(ScreenPicture(), {0, 0, 639, 479}, 15), 2);
  DrawSnow(flakes, 0);
  EXPECT_EQ(CountColour(ScreenPicture(), {0, 0, 639, 479}, 0), 640 * 480);
}

TEST(Snowfall, IntroRunsWholeFramesUntilAKeyWaitsAndLeavesItUnread) {
  uint32_t took = 0;
  // The key must stay unread, which the default ending would report as a failure.
  const InProcessRun run = RunOnMenuScreen(
      [&] {
        ASSERT_TRUE(KeyPressed());
        const uint32_t start = ClockTicks();
        SnowIntro();
        took = ClockTicks() - start;
      },
      "x", Ending::Any);
  EXPECT_TRUE(run.Returned);
  // The key waits before the intro begins, yet one whole frame still runs.
  EXPECT_EQ(took, SnowFrameMs);
  EXPECT_EQ(run.KeysLeft, std::vector<uint8_t>{'x'});
  // On a black screen nothing settles, and the flakes are erased before it returns.
  EXPECT_EQ(CountColour(run.Screen, {0, 0, 639, 479}, 0), 640 * 480);
}
