// The viewer from the main menu: a cube file loaded, displayed, worked on, saved again.
#include <gtest/gtest.h>

#include <cmath>

#include "support/files.h"
#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/scenario.h"

namespace {

// From the title to the viewer on cube.3do, the only object file of the folder; the viewer's
// keys; then from the main menu Save Object as saved.3do, and Quit.
RunResult RunOnCube(const std::string& viewerKeys) {
  const std::string cube = ObjectFileBytes(MakeCube({0, 0, 200, 50}));
  return RunScenario({Start + LoadEntry + ChooseEntry(1) + DisplayEntry + viewerKeys +
                          SaveKeys("saved.3do") + QuitEntry,
                      "",
                      {{"cube.3do", cube}},
                      {}});
}

TEST(ViewerScenario, EscAtOnceLeavesTheFileAsItWasAndTheMenuOnACleanScreen) {
  RunResult run = RunOnCube("<shot viewer><Esc><shot menu>");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(run.Path("saved.3do")), ReadFileBytes(run.Path("cube.3do")));
  const Picture viewer = run.Shot("viewer");
  EXPECT_EQ(viewer.Height, 350);
  EXPECT_EQ(PixelAt(viewer, 175, 44), 2) << "the banner";
  const Picture menu = run.Shot("menu");
  EXPECT_EQ(menu.Height, 480);
  EXPECT_EQ(PixelAt(menu, 175, 44), 0) << "the viewer's picture is gone";
}

TEST(ViewerScenario, EighteenTurnsAreAQuarterTurnAboutXInTheSavedFile) {
  RunResult run = RunOnCube("111111111111111111<Esc>");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D cube = MakeCube({0, 0, 200, 50});
  const Object3D saved = ReadObject(run.Path("saved.3do"));
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 4; ++j) {
      const Point3& p = cube.Polygons[i].Points[j];
      const Point3& q = saved.Polygons[i].Points[j];
      const double y = Real48ToDouble(p.Y), z = Real48ToDouble(p.Z) - 200;
      EXPECT_NEAR(Real48ToDouble(q.X), Real48ToDouble(p.X), 1e-6 * 50);
      EXPECT_NEAR(Real48ToDouble(q.Y), -z, 1e-6 * 50);
      EXPECT_NEAR(Real48ToDouble(q.Z), y + 200, 1e-6 * 250);
    }
  }
}

TEST(ViewerScenario, SpaceFillsAndEnterDrawsInParallel) {
  RunResult run = RunOnCube("<Space><shot filled><Enter><shot parallel><Esc>");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Picture filled = run.Shot("filled");
  EXPECT_EQ(PixelAt(filled, 319, 174), 1) << "the fill colour inside";
  EXPECT_EQ(PixelAt(filled, 286, 174), 15) << "the line colour on the front face's edge";
  // Parallel: the front and back faces coincide, X and Y about the centre at scale 1.
  const Picture parallel = run.Shot("parallel");
  EXPECT_EQ(PixelAt(parallel, 319 - 50, 174), 15);
  EXPECT_EQ(PixelAt(parallel, 319 + 50, 174 - 50), 15);
  EXPECT_EQ(PixelAt(parallel, 319 - 51, 174), 0);
  EXPECT_EQ(PixelAt(parallel, 319, 174 + 49), 1);
}

}  // namespace
