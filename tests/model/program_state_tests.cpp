/*
 * Moves the globals off their defaults, calls InitDefaults, and checks that seven are reset while
 * ProjectionDepth and MenuGraphicsOpen keep their values.
 */
#include "model/program_state.h"

#include <gtest/gtest.h>

TEST(ProgramState, InitDefaultsSetsTheSevenDefaultsAndNothingElse) {
  ObjectLoaded = ParallelMode = FillMode = true;
  ShowBanner = false;
  LineColor = BackColor = FillColor = 9;
  ProjectionDepth = Real48FromInt(75);
  MenuGraphicsOpen = true;
  InitDefaults();
  EXPECT_FALSE(ObjectLoaded);
  EXPECT_FALSE(ParallelMode);
  EXPECT_FALSE(FillMode);
  EXPECT_TRUE(ShowBanner);
  EXPECT_EQ(LineColor, 15);
  EXPECT_EQ(BackColor, 0);
  EXPECT_EQ(FillColor, 1);
  EXPECT_TRUE(ProjectionDepth == Real48FromInt(75));
  EXPECT_TRUE(MenuGraphicsOpen);
  // Put back by hand, since these globals outlive the test.
  MenuGraphicsOpen = false;
  ProjectionDepth = Real48{};
}
