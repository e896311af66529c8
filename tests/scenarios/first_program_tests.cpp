/*
 * Runs the program with a single key and checks its exit status and title picture size.
 */
#include <gtest/gtest.h>

#include "support/scenario.h"

TEST(FirstProgram, ShowsTheTitleAndEndsOnAKey) {
  RunResult run = RunScenario({"<shot title><Space>", "", {}, {}});
  EXPECT_EQ(run.Status, 0) << run.Err;
  Shot shot = run.LoadShot("title");
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
}
