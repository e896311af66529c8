// Alt+Enter in the window for real, on a desktop without a window manager and on one with
// (openbox): into desktop full screen and back, started in the window or in full screen, the
// picture fitted at once to the window's real size each time.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/picture/picture_fit.h"
#include "support/window_program.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t White = 0xFFFFFF;
const WindowGeometry WholeScreen{0, 0, 1920, 1080};

// Whether the key echo's screen (640x350, a white frame round its edge, black inside, the title
// at the top) fills the window's 4:3 place: the frame's four lines on the place's edges, black
// just inside them and in the bars beyond.
bool PictureFits(const Picture& s, const WindowGeometry& w) {
  const PictureRect r = FitPicture(w.Width, w.Height);
  const int left = w.X + r.X, top = w.Y + r.Y;
  const int right = left + r.Width - 1, bottom = top + r.Height - 1;
  const int midX = left + r.Width / 2, midY = top + r.Height / 2, in = r.Width / 64;
  const bool frame = ColourAt(s, midX, top) == White && ColourAt(s, midX, bottom) == White &&
                     ColourAt(s, left, midY) == White && ColourAt(s, right, midY) == White;
  const bool inside = ColourAt(s, left + in, midY) == 0 && ColourAt(s, right - in, midY) == 0 &&
                      ColourAt(s, midX, bottom - in) == 0;
  const bool bars =
      (r.X == 0 || (ColourAt(s, w.X, midY) == 0 && ColourAt(s, right + 1, midY) == 0)) &&
      (r.Y == 0 || (ColourAt(s, midX, w.Y) == 0 && ColourAt(s, midX, bottom + 1) == 0));
  return frame && inside && bars;
}

// Waits until the window is where it should be (or, with want empty, anywhere at 1280x960) and
// its picture fits it; false when that does not come within fifteen seconds (a window manager
// started on a busy machine can take several to place a window).
bool SettlesAs(const XServer& x, const std::string& id, const WindowGeometry* want,
               WindowGeometry& got) {
  const auto end = Clock::now() + std::chrono::seconds(15);
  Picture s;
  while (Clock::now() < end) {
    const bool placed = WindowPlace(x, id, got) &&
                        (want != nullptr ? got == *want : got.Width == 1280 && got.Height == 960);
    if (placed && x.ReadScreen(s) && PictureFits(s, got)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(WindowFullscreen, AltEnterBothWaysWithAndWithoutAWindowManager) {
  if (!XServer::Installed()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  for (bool managed : {false, true}) {
    if (managed && !WindowManager::Installed()) {
      GTEST_SKIP() << "openbox is not installed (scripts/packages.sh's test packages have it): "
                      "Alt+Enter was tested without a window manager only";
    }
    for (bool startFull : {false, true}) {
      SCOPED_TRACE(std::string(managed ? "openbox" : "no window manager") +
                   (startFull ? ", started in full screen" : ", started in the window"));
      XServer x;
      ASSERT_TRUE(x.Running()) << "Xvfb did not start";
      std::unique_ptr<WindowManager> manager;
      if (managed) {
        manager = std::make_unique<WindowManager>(x);
        ASSERT_TRUE(manager->Running()) << "openbox did not start";
      }
      std::vector<std::string> options = {"--echo-keys"};
      if (startFull) {
        options.push_back("--fullscreen");
      }
      WindowProgram program(x, options);
      std::string id;
      WindowGeometry first, now;
      ASSERT_TRUE(FindWindow(x, id, first)) << program.Err();
      // Where the window was before full screen: known once it has been in the window.
      WindowGeometry windowed;
      bool windowedKnown = false;
      bool full = startFull;
      for (int step = 0; step < 3; ++step) {
        if (step > 0) {
          OnDisplay(x, "xdotool windowfocus --sync " + id + " key alt+Return");
          full = !full;
        }
        const WindowGeometry* want = full ? &WholeScreen : windowedKnown ? &windowed : nullptr;
        ASSERT_TRUE(SettlesAs(x, id, want, now))
            << "step " << step << (full ? ": full screen" : ": the window") << " at " << now.X
            << "," << now.Y << " " << now.Width << "x" << now.Height << program.Err();
        if (!full) {
          windowed = now;
          windowedKnown = true;
        }
      }
      OnDisplay(x, "xdotool windowfocus --sync " + id + " key Escape");
      ASSERT_TRUE(program.Ended(std::chrono::seconds(10))) << program.Err();
      EXPECT_EQ(program.Status, 0) << program.Err();
      EXPECT_EQ(program.Out(), "27\n");  // nothing of Alt+Enter reached the program
    }
  }
}

}  // namespace
