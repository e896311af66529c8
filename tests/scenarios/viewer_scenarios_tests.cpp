// The viewer from the main menu: a cube file loaded, displayed, worked on, saved again.
#include <gtest/gtest.h>

#include <cmath>

#include "model/object_codec.h"
#include "support/cube_fixture.h"
#include "support/scenario.h"

namespace {

// From the title to the viewer on cube.3do, the only object file of the folder.
constexpr const char* ToViewer =
    "<Space><wait 1><Down><Enter><Enter><Down><Down><Down><Down><Enter>";
// From the main menu: Save Object as saved.3do, then Quit.
constexpr const char* SaveAndQuit = "<Down><Down><Enter>saved.3do<Enter><Up><Enter>";

RunResult RunOnCube(const std::string& viewerKeys) {
  const std::string cube = ObjectFileBytes(MakeCube({0, 0, 200, 50}));
  return RunScenario({ToViewer + viewerKeys + SaveAndQuit, "", {{"cube.3do", cube}}, {}});
}

Object3D Saved(const RunResult& run) {
  const std::string bytes = ReadFileBytes(run.Path("saved.3do"));
  Object3D object;
  EXPECT_EQ(bytes.size(), static_cast<size_t>(ObjectFileSize));
  if (bytes.size() == static_cast<size_t>(ObjectFileSize)) {
    DecodeObject(reinterpret_cast<const uint8_t*>(bytes.data()), object);
  }
  return object;
}

TEST(ViewerScenario, EscAtOnceLeavesTheFileAsItWasAndTheMenuOnACleanScreen) {
  RunResult run = RunOnCube("<shot viewer><Esc><shot menu>");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(run.Path("saved.3do")), ReadFileBytes(run.Path("cube.3do")));
  const Shot viewer = run.LoadShot("viewer");
  EXPECT_EQ(viewer.Height, 350);
  EXPECT_EQ(viewer.At(175, 44), 2) << "the banner";
  const Shot menu = run.LoadShot("menu");
  EXPECT_EQ(menu.Height, 480);
  EXPECT_EQ(menu.At(175, 44), 0) << "the viewer's picture is gone";
}

TEST(ViewerScenario, EighteenTurnsAreAQuarterTurnAboutXInTheSavedFile) {
  RunResult run = RunOnCube("111111111111111111<Esc>");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D cube = MakeCube({0, 0, 200, 50});
  const Object3D saved = Saved(run);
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
  const Shot filled = run.LoadShot("filled");
  EXPECT_EQ(filled.At(319, 174), 1) << "the fill colour inside";
  EXPECT_EQ(filled.At(286, 174), 15) << "the line colour on the front face's edge";
  // Parallel: the front and back faces coincide, X and Y about the centre at scale 1.
  const Shot parallel = run.LoadShot("parallel");
  EXPECT_EQ(parallel.At(319 - 50, 174), 15);
  EXPECT_EQ(parallel.At(319 + 50, 174 - 50), 15);
  EXPECT_EQ(parallel.At(319 - 51, 174), 0);
  EXPECT_EQ(parallel.At(319, 174 + 49), 1);
}

}  // namespace
