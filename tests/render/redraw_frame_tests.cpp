/*
 * Follows two frames of RedrawFrame through a fake display that looks at the visible page whenever
 * the program waits. The object is a single point, and the current matrix moves it 100 to the
 * right per frame, so its column tells which frame is on show. What is seen during each wait
 * proves that a frame is drawn on the hidden page and appears only after its wait.
 */
#include "render/redraw_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/compose.h"
#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/display.h"
#include "support/picture.h"

namespace {

// Records, at every wait, the colour shown at a few places of the visible page.
class WatchingDisplay : public Display {
 public:
  struct Sight {
    int Banner, Left, Centre;
  };
  std::vector<Sight> Sights;
  // Moves on only through Wait, so no real time passes and the total shows how long the frames
  // waited.
  uint32_t Now = 0;

  bool OpenScreen(int, int) override { return true; }
  uint32_t Ticks() override { return Now; }
  void Wait(uint32_t ms) override {
    const Picture s = ScreenPicture();
    // The places are a spot on the banner, the point's column after one frame (319 - 100 = 219)
    // and its column after two (319).
    Sights.push_back({PixelAt(s, 175, 44), PixelAt(s, 319 - 100, 174), PixelAt(s, 319, 174)});
    Now += ms;
  }
  void PollKeys(bool) override {}
};

TEST(RedrawFrame, AppliesTheMatrixDrawsOutOfSightWaitsAndThenShowsThePage) {
  InitDefaults();
  ParallelMode = true;
  TheObject = Object3D{};
  TheObject.PolygonCount = 1;
  TheObject.Polygons[0].PointCount = 1;
  TheObject.Polygons[0].Points[0] = {Real48FromInt(-200), Real48FromInt(0), Real48FromInt(1)};
  ResetDepthOrder();
  WatchingDisplay display;
  SetDisplay(&display);
  ViewerState state;
  EnterViewerGraphics(state);
  CurrentMatrix = IdentityMatrix;
  // The matrix stays in force between frames and works on the stored points, so the moves add up:
  // -200, -100, 0.
  ComposeTranslation(Real48FromInt(100), Real48FromInt(0), Real48FromInt(0));
  RedrawFrame(state);  // the point moves to x = -100
  EXPECT_EQ(state.ActivePage, 1);
  RedrawFrame(state);  // and on to 0
  // The number goes on counting past the two pages instead of returning to 0.
  EXPECT_EQ(state.ActivePage, 2);
  const Picture shown = ScreenPicture();
  // The display is a local object, so it is unregistered before an ASSERT can leave the function
  // and destroy it.
  SetDisplay(nullptr);

  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[0].Points[0].X), 0);
  ASSERT_EQ(display.Sights.size(), 2u);
  EXPECT_EQ(display.Sights[0].Banner, 0) << "while the first frame waits, blank page 0 is shown";
  EXPECT_EQ(display.Sights[1].Banner, 2) << "while the second waits, the first is shown";
  EXPECT_EQ(display.Sights[1].Left, 15);
  EXPECT_EQ(display.Sights[1].Centre, 0);
  EXPECT_EQ(display.Now, 200u);
  EXPECT_EQ(PixelAt(shown, 319, 174), 15) << "then the second frame is shown";
  EXPECT_EQ(PixelAt(shown, 319 - 100, 174), 0);
  CloseGraph();
}

}  // namespace
