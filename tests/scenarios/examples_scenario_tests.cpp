// Every example object as a user meets it: picked in Load Object, shown by Display Object in
// both projections, and drawn by 3dotool render exactly as the viewer draws it.
#include <gtest/gtest.h>

#include <string>

#include "support/example_objects.h"
#include "support/files.h"
#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/scenario.h"
#include "support/tool_run.h"

namespace {

// The lit pixels of the object, below the banner, stay clear of the screen's edges.
void ExpectSeenWhole(const Picture& shot, const std::string& what) {
  int lit = 0;
  for (int y = 50; y < shot.Height; ++y) {
    for (int x = 0; x < shot.Width; ++x) {
      if (PixelAt(shot, x, y) == 0) {
        continue;
      }
      ++lit;
      EXPECT_TRUE(x > 2 && x < shot.Width - 3 && y < shot.Height - 3)
          << what << " at " << x << "," << y;
    }
  }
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
