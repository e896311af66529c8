// Ctrl+F5 in the window for real: the viewer's face-on cube pictured as the window shows it, the
// same picture as 3dotool render --as-shown.
#include <gtest/gtest.h>

#include <thread>

#include "support/face_on_cube.h"
#include "support/scenario.h"
#include "support/tool_run.h"
#include "support/window_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window's part of the screen, a true-colour picture, once its pixel at (x, y) is this colour.
bool WaitForWindowPixel(const XServer& x, const WindowGeometry& w, int px, int py, uint32_t colour,
                        Picture& window) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  Picture s;
  while (Clock::now() < end) {
    if (x.ReadScreen(s) && ColourAt(s, w.X + px, w.Y + py) == colour) {
      window = Picture{};
      window.Width = w.Width;
      window.Height = w.Height;
      for (int y = 0; y < w.Height; ++y) {
        for (int xx = 0; xx < w.Width; ++xx) {
          window.Colours.push_back(ColourAt(s, w.X + xx, w.Y + y));
        }
      }
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(WindowShot, CtrlF5PicturesTheViewerAsTheWindowShowsIt) {
  if (!XServer::Installed()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  XServer x;
  ASSERT_TRUE(x.Running()) << "Xvfb did not start";
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", FaceOnCubeFile());
  WindowProgram program(x, {"--scale", "1", "cube.3do"}, dir);
  std::string id;
  WindowGeometry w;
  ASSERT_TRUE(FindWindow(x, id, w)) << program.Err();
  ASSERT_EQ(w.Width, 640);
  ASSERT_EQ(w.Height, 480);

  // The title ends, its keys thrown away; then Display Object, the fifth entry.
  OnDisplay(x, "xdotool windowfocus --sync " + id);
  OnDisplay(x, "xdotool key space");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  OnDisplay(x, "xdotool key --delay 40 Down Down Down Down Return");
  // The banner's green under its second line, 480/350 as low in the window as on the page.
  Picture window;
  ASSERT_TRUE(WaitForWindowPixel(x, w, 175, 45 * 480 / 350, 0x00AA00, window)) << program.Err();
  OnDisplay(x, "xdotool key ctrl+F5");
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (program.Out().empty() && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  OnDisplay(x, "xdotool key --delay 40 Escape Up Return");
  ASSERT_TRUE(program.Ended(std::chrono::seconds(10))) << program.Err();
  EXPECT_EQ(program.Status, 0) << program.Err();
  EXPECT_EQ(program.Out().substr(0, program.Out().find('\n')), dir + "/tessaloom_001.png");

  Picture shot, rendered;
  ASSERT_TRUE(ReadPicture(dir + "/tessaloom_001.png", shot));
  ASSERT_EQ(RunTool(dir, {"render", "cube.3do", "render.png", "--as-shown"}).Status, 0);
  ASSERT_TRUE(ReadPicture(dir + "/render.png", rendered));
  ASSERT_EQ(shot.Width, 640);
  ASSERT_EQ(shot.Height, 480);
  EXPECT_EQ(DifferingPixels(shot, rendered), 0);
  // At 640x480 the window shows the picture pixel for pixel: the cube as tall as in the window.
  EXPECT_EQ(DifferingPixels(shot, window), 0);
  const PixelRect cube = CubeBox(shot, 480);
  EXPECT_GT(WidthOf(cube), 120);
  EXPECT_NEAR(HeightOf(cube), WidthOf(cube) * 480.0 / 350, 1.0);
}

}  // namespace
