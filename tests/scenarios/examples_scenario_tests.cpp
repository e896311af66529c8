// Every example object as a user meets it: picked in Load Object, shown whole by Display Object
// in both projections at the depth a load gives, and drawn by 3dotool render exactly as the
// viewer draws it.
#include <gtest/gtest.h>

#include <string>

#include "support/example_objects.h"
#include "support/files.h"
#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/scenario.h"
#include "support/tool_run.h"

namespace {

// The banner's box; above its bottom nothing else is lit.
constexpr PixelRect Banner = {170, 14, 470, 47};

// The object is seen whole and clear of the banner: nothing lit above the banner's bottom but
// the banner, and below it a good part of the object, at least 10 pixels in from either side
// and from the bottom.
void ExpectSeenWhole(const Picture& shot, const std::string& what) {
  int litBeside = 0;
  for (int y = 0; y <= Banner.Y2; ++y) {
    for (int x = 0; x < shot.Width; ++x) {
      const bool inBanner = x >= Banner.X1 && x <= Banner.X2 && y >= Banner.Y1;
      litBeside += !inBanner && PixelAt(shot, x, y) != 0;
    }
  }
  EXPECT_EQ(litBeside, 0) << what;
  const PixelRect below = {0, Banner.Y2 + 1, shot.Width - 1, shot.Height - 1};
  const PixelRect object = BoundingBox(shot, below);
  EXPECT_GE(object.X1, 10) << what;
  EXPECT_LE(object.X2, shot.Width - 11) << what;
  EXPECT_LE(object.Y2, shot.Height - 11) << what;
  const int lit = (below.X2 + 1) * (below.Y2 - below.Y1 + 1) - CountColour(shot, below, 0);
  EXPECT_GT(lit, 300) << what;
}

TEST(ExampleObjects, LoadShowWholeAndRenderAsTheViewer) {
  for (const char* name : ExampleObjectNames) {
    const std::string file = std::string(name) + ".3do";
    const std::string bytes = ReadFileBytes(ExampleObjectPath(name));
    ASSERT_EQ(bytes.size(), 6002u) << file;
    RunResult run = RunScenario({Start + LoadEntry + ChooseEntry(1) + DisplayEntry +
                                     "<shot perspective><Enter><shot parallel><Esc>" + QuitEntry,
                                 "",
                                 {{file, bytes}},
                                 {}});
    ASSERT_EQ(run.Status, 0) << file << ": " << run.Err;
    const Picture perspective = run.Shot("perspective");
    const Picture parallel = run.Shot("parallel");
    ExpectSeenWhole(perspective, file + " in perspective");
    ExpectSeenWhole(parallel, file + " in parallel");
    ASSERT_EQ(RunTool(run.Dir, {"render", file, "tool-perspective.png"}).Status, 0);
    ASSERT_EQ(RunTool(run.Dir, {"render", file, "tool-parallel.png", "--parallel"}).Status, 0);
    EXPECT_EQ(DifferingPixels(run.Shot("tool-perspective"), perspective), 0) << file;
    EXPECT_EQ(DifferingPixels(run.Shot("tool-parallel"), parallel), 0) << file;
  }
}

}  // namespace
