// The Status page through the whole program: its value lines as pixels, and a changed depth.
#include <gtest/gtest.h>

#include <string>

#include "main_menu_keys.h"
#include "status_lines.h"
#include "support/scenario.h"

namespace {

const std::string FlatAt100 = CreateKeys({{"0 0 100", "10 0 100", "0 10 100"}});

TEST(StatusScenario, ShowsTheDepthAndTheCentroidDepthInTheirFormat) {
  RunResult run =
      RunScenario({Start + FlatAt100 + StatusShotKeys("status") + QuitEntry, "", {}, {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::vector<uint8_t> shown = StatusValueLines(run.LoadShot("status"));
  EXPECT_EQ(shown, ExpectedStatusValueLines(" 50.00", "100.00"));
  EXPECT_NE(shown, ExpectedStatusValueLines(" 50.00", " 50.00")) << "the comparison sees digits";
}

// The page stays as it was when the box closes; the next page shows the new depth.
TEST(StatusScenario, DepthTypedAfterDIsSeenOnTheNextPage) {
  RunResult run = RunScenario({Start + FlatAt100 + StatusEntry + "d75<Enter><shot kept>x" +
                                   StatusShotKeys("changed") + QuitEntry,
                               "",
                               {},
                               {}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(StatusValueLines(run.LoadShot("kept")), ExpectedStatusValueLines(" 50.00", "100.00"));
  EXPECT_EQ(StatusValueLines(run.LoadShot("changed")),
            ExpectedStatusValueLines(" 75.00", "100.00"));
}

}  // namespace
