// The Status page through the whole program: its value lines as pixels, and a changed depth.
#include <gtest/gtest.h>

#include <string>

#include "support/menu_keys.h"
#include "support/scenario.h"
#include "support/status_lines.h"

namespace {

const std::string FlatAt100 = CreateKeys({{"0 0 100", "10 0 100", "0 10 100"}});

TEST(StatusScenario, ShowsTheDepthAndTheCentroidDepthInTheirFormat) {
  RunResult run =
      RunScenario({Start + FlatAt100 + StatusShotKeys("status") + QuitEntry, "", {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Picture shown = run.Shot("status");
  EXPECT_EQ(StatusLinesDiffering(shown, " 50.00", "100.00"), 0);
  EXPECT_GT(StatusLinesDiffering(shown, " 50.00", " 50.00"), 0) << "the comparison sees digits";
}

// The page stays as it was when the box closes; the next page shows the new depth.
TEST(StatusScenario, DepthTypedAfterDIsSeenOnTheNextPage) {
  RunResult run = RunScenario({Start + FlatAt100 + StatusEntry + "d75<Enter><shot kept>x" +
                                   StatusShotKeys("changed") + QuitEntry,
                               "",
                               {},
                               {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(StatusLinesDiffering(run.Shot("kept"), " 50.00", "100.00"), 0);
  EXPECT_EQ(StatusLinesDiffering(run.Shot("changed"), " 75.00", "100.00"), 0);
}

}  // namespace
