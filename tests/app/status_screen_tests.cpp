#include "app/status_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_test.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/heap.h"
#include "platform/pc/keyboard.h"

namespace {

class StatusScreenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ObjectLoaded = true;
    TheObject.PolygonCount = 1;
    TheObject.Polygons[0].PointCount = 3;
    for (Point3& point : TheObject.Polygons[0].Points) {
      point.Z = Real48FromInt(100);
    }
    ProjectionDepth = Real48FromInt(50);
  }
  static bool ScreenIsBlack() {
    for (int y = 0; y <= GetMaxY(); ++y) {
      for (int x = 0; x <= GetMaxX(); ++x) {
        if (GetPixel(x, y) != 0) {
          return false;
        }
      }
    }
    return true;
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
    Run(c.Keys, StatusScreen);
    EXPECT_EQ(ProjectionDepth, Real48FromInt(50)) << c.Keys;
    EXPECT_TRUE(ScreenIsBlack()) << c.Keys;
    if (c.Waiting < 0) {
      EXPECT_TRUE(KeyboardEmpty()) << c.Keys;
    } else {
      EXPECT_EQ(ReadKey(), c.Waiting) << c.Keys;
    }
    TearDown();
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
    const uint64_t heapBefore = HeapInUse();
    Run(c.Keys, StatusScreen);
    EXPECT_EQ(Real48ToDouble(ProjectionDepth), c.Depth) << c.Keys;
    EXPECT_TRUE(KeyboardEmpty()) << c.Keys;
    EXPECT_TRUE(ScreenIsBlack()) << c.Keys;
    EXPECT_EQ(HeapInUse(), heapBefore) << c.Keys;
    TearDown();
  }
}

// The box's rectangle is put back and the page is not redrawn, so the page after the box is
// the page before it, old depth included.
TEST_F(StatusScreenTest, ThePageAfterTheBoxIsThePageBeforeIt) {
  Run("<shot before>d75<shot box><Enter><shot after>x", StatusScreen);
  const std::vector<uint8_t> before = ShotOf("before");
  ASSERT_FALSE(before.empty());
  EXPECT_NE(ShotOf("box"), before);
  EXPECT_EQ(ShotOf("after"), before);
  EXPECT_EQ(Real48ToDouble(ProjectionDepth), 75);
}

}  // namespace
