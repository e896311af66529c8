#include "viewer/auto_show.h"

#include <gtest/gtest.h>

#include "geometry/adopt_object.h"
#include "geometry/apply.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/program_fixture.h"
#include "support/sample_objects.h"
#include "viewer/view_object.h"

namespace {

class AutoShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Cube = MakeCube({0, 0, 200, 50});
    AdoptObject(Cube);
  }
  // The cube after this many steps of one turn of 5, 7, 9 degrees about its centroid.
  std::string Turned(int steps) {
    Object3D saved = TheObject;
    TheObject = Cube;
    Point3 c;
    ObjectCentroid(c);
    CurrentMatrix = IdentityMatrix;
    ComposeTranslation(-c.X, -c.Y, -c.Z);
    ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
    ComposeTranslation(c.X, c.Y, c.Z);
    for (int i = 0; i < steps; ++i) {
      ApplyCurrentMatrix();
    }
    std::string bytes = ObjectFileBytes(TheObject);
    TheObject = saved;
    return bytes;
  }
  Object3D Cube;
};

TEST_F(AutoShowTest, TurnsAFrameAtATimeUntilAKeyIsWaitingAndConsumesThatKey) {
  const InProcessRun run =
      RunInProcess(ViewObject, "r<wait 250><shot one><wait 100><shot two><wait 100>x<Esc>");
  // "r" is read after the first frame (100); x arrives 450 later, while the fifth step's frame
  // is drawn (600): five steps, then one still frame.
  EXPECT_EQ(ObjectFileBytes(TheObject), Turned(5)) << "x moved nothing";
  EXPECT_EQ(run.Ticks, 700u);
  const Picture one = run.Shot("one");
  const Picture two = run.Shot("two");
  EXPECT_EQ(PixelAt(one, 175, 44), 2) << "the banner in every frame";
  EXPECT_EQ(PixelAt(two, 175, 44), 2);
  EXPECT_NE(one.Indexes, two.Indexes) << "the cube turned between them";
}

TEST_F(AutoShowTest, AKeyAlreadyWaitingLetsOneStepShow) {
  const InProcessRun run = RunInProcess(ViewObject, "rx<Esc>");
  EXPECT_EQ(ObjectFileBytes(TheObject), Turned(1));
  EXPECT_EQ(run.Ticks, 300u);
}

TEST_F(AutoShowTest, AnExtendedKeyStopsItAndThenActsByItsScanCode) {
  // Ins stops it and starts it again; F1 stops it and opens the help.
  const InProcessRun run = RunInProcess(ViewObject, "<Ins><Ins><F1><shot help><Esc><Esc>");
  EXPECT_EQ(PixelAt(run.Shot("help"), 300, 300), 4);
  EXPECT_EQ(run.Ticks, 100u + 2 * 200u + 100u);
}

}  // namespace
