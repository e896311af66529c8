#include "app/status_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/object3d.h"
#include "model/program_state.h"
#include "support/in_process.h"
#include "support/program_fixture.h"

namespace {

class StatusScreenTest : public ProgramStateTest {
 protected:
  void SetUp() override {
    ProgramStateTest::SetUp();
    ObjectLoaded = true;
    TheObject.PolygonCount = 1;
    TheObject.Polygons[0].PointCount = 3;
    for (Point3& point : TheObject.Polygons[0].Points) {
      point.Z = Real48FromInt(100);
    }
    ProjectionDepth = Real48FromInt(50);
  }
  static bool ScreenIsBlack(const InProcessRun& run) {
    return run.GraphicsShown && CountColour(run.Screen, WholePicture(run.Screen), 0) == 640 * 480;
  }
};

TEST_F(StatusScreenTest, AnyOtherKeyClosesThePageAtOnce) {
  // An extended key gives only its first code here; its scan code waits for the main menu.
  struct Case {
    std::string Keys;
    int Waiting;  // the code left to read, or -1 for none
  } cases[] = {{"x", -1}, {"<Esc>", -1}, {"<Enter>", -1}, {"<Up>", 72}, {"<Down>", 80}};
  for (const Case& c : cases) {
    SetUp();
    const InProcessRun run = RunDialog(StatusScreen, c.Keys, Ending::Any);
    EXPECT_TRUE(run.Returned) << c.Keys;
    EXPECT_EQ(ProjectionDepth, Real48FromInt(50)) << c.Keys;
    EXPECT_TRUE(ScreenIsBlack(run)) << c.Keys;
    if (c.Waiting < 0) {
      EXPECT_TRUE(run.KeysLeft.empty()) << c.Keys;
    } else {
      EXPECT_EQ(run.KeysLeft, std::vector<uint8_t>{static_cast<uint8_t>(c.Waiting)}) << c.Keys;
    }
  }
}

TEST_F(StatusScreenTest, DOpensTheDepthBoxAndOneMoreKeyCloses) {
  struct Case {
    std::string Keys;
    double Depth;
  } cases[] = {
      {"d75<Enter>x", 75}, {"D12.5<Enter><Esc>", 12.5}, {"d<Enter>q", 0}, {"d1.2.3<Enter>q", 0}};
  for (const Case& c : cases) {
    SetUp();
    const InProcessRun run = RunDialog(StatusScreen, c.Keys);
    EXPECT_EQ(Real48ToDouble(ProjectionDepth), c.Depth) << c.Keys;
    EXPECT_TRUE(ScreenIsBlack(run)) << c.Keys;
    EXPECT_EQ(run.HeapKept, 0) << c.Keys;
  }
}

// The box's rectangle is put back and the page is not redrawn, so the page after the box is
// the page before it, old depth included.
TEST_F(StatusScreenTest, ThePageAfterTheBoxIsThePageBeforeIt) {
  const InProcessRun run =
      RunDialog(StatusScreen, "<shot before>d75<shot box><Enter><shot after>x");
  const Picture before = run.Shot("before");
  ASSERT_FALSE(before.Indexes.empty());
  EXPECT_GT(DifferingPixels(run.Shot("box"), before), 0);
  EXPECT_EQ(DifferingPixels(run.Shot("after"), before), 0);
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 75);
}

}  // namespace
