// The desktop window for real: a virtual X server, the program's key echo in its window, real
// key events from xdotool, and the screen as the server shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/picture.h"
#include "support/scenario.h"
#include "support/window_program.h"
#include "support/x_close.h"
#include "support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// The screen once the window's top-left pixel shows the picture's white frame.
bool WaitForPicture(const XServer& x, const WindowGeometry& where, Picture& screen) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end) {
    if (x.ReadScreen(screen) && ColourAt(screen, where.X, where.Y) == 0xFFFFFF) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::vector<int> CodesOf(const std::string& out, std::vector<std::string>& other) {
  std::vector<int> codes;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
      codes.push_back(std::atoi(line.c_str()));
    } else {
      other.push_back(line);
    }
  }
  return codes;
}

// Grey levels down one column of the picture: the white frame line at the top is 480/350 of a
// row tall; only one row of the window may blend it with the black below.
int BlendedRowsUnderTopLine(const Picture& s, const WindowGeometry& w) {
  int blended = 0;
  for (int y = w.Y; y < w.Y + 8; ++y) {
    const uint32_t p = ColourAt(s, w.X + w.Width / 2, y);
    if (p != 0xFFFFFF && p != 0) {
      ++blended;
    }
  }
  return blended;
}

TEST(WindowDisplay, KeysFromARealServerAndTheFourByThreePicture) {
  if (!XServer::Installed()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  XServer x;
  ASSERT_TRUE(x.Running()) << "Xvfb did not start";
  WindowProgram program(x, {"--echo-keys"});
  std::string id;
  WindowGeometry w;
  ASSERT_TRUE(FindWindow(x, id, w)) << program.Err();

  // The default size: the largest multiple of 640x480 on a 1920x1080 desktop, and the 640x350
  // picture filling it, its 350 lines as tall as 480.
  EXPECT_EQ(w.Width, 1280);
  EXPECT_EQ(w.Height, 960);
  Picture s;
  ASSERT_TRUE(WaitForPicture(x, w, s)) << program.Err();
  const int right = w.X + w.Width - 1, bottom = w.Y + w.Height - 1;
  const int midX = w.X + w.Width / 2, midY = w.Y + w.Height / 2;
  EXPECT_EQ(ColourAt(s, midX, w.Y), 0xFFFFFFu);  // the frame's top, bottom, left and right lines
  EXPECT_EQ(ColourAt(s, midX, bottom), 0xFFFFFFu);
  EXPECT_EQ(ColourAt(s, w.X, midY), 0xFFFFFFu);
  EXPECT_EQ(ColourAt(s, right, midY), 0xFFFFFFu);
  EXPECT_EQ(ColourAt(s, w.X + 2, midY), 0u);  // 640 columns at 2x: exactly 2 pixels a column
  EXPECT_EQ(ColourAt(s, midX, w.Y + 4), 0u);
  EXPECT_LE(BlendedRowsUnderTopLine(s, w), 1);  // sharp: at most one row of blend at a seam

  OnDisplay(x, "xdotool windowfocus --sync " + id);
  OnDisplay(x,
            "xdotool key --delay 40 F1 Up Insert Delete Next KP_End Num_Lock KP_End Num_Lock"
            " alt+x ctrl+c shift+a ctrl+F5");
  OnDisplay(x, "xdotool type --delay 40 'Hello 12.5'");
  OnDisplay(x, "xdotool key Escape");
  ASSERT_TRUE(program.Ended(std::chrono::seconds(10))) << program.Out() << program.Err();
  EXPECT_EQ(program.Status, 0) << program.Err();

  std::vector<std::string> other;
  const std::vector<int> codes = CodesOf(program.Out(), other);
  const std::vector<int> want = {0,  59, 0,  72, 0,   82,  0,   83,  0,  81, 0,  79, 49, 0,
                                 45, 3,  65, 72, 101, 108, 108, 111, 32, 49, 50, 46, 53, 27};
  EXPECT_EQ(codes, want);

  // Ctrl+F5 reached no program: it wrote the screen as the window shows it and printed where.
  ASSERT_EQ(other.size(), 1u) << program.Out();
  EXPECT_EQ(other[0], program.Dir + "/tessaloom_001.png");
  Picture shot;
  ASSERT_TRUE(ReadPicture(other[0], shot));
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
  EXPECT_EQ(ColourAt(shot, 0, 0), 0xFFFFFFu);
}

TEST(WindowDisplay, ClosingTheWindowEndsTheProgramWithStatusZero) {
  if (!XServer::Installed()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  XServer x;
  ASSERT_TRUE(x.Running()) << "Xvfb did not start";
  WindowProgram program(x, {"--scale", "1"});
  std::string id;
  WindowGeometry w;
  ASSERT_TRUE(FindWindow(x, id, w)) << program.Err();
  EXPECT_EQ(w.Width, 640);
  EXPECT_EQ(w.Height, 480);
  ASSERT_TRUE(SendCloseRequest(x.Display(), std::stoul(id)));
  ASSERT_TRUE(program.Ended(std::chrono::seconds(10))) << program.Err();
  EXPECT_EQ(program.Status, 0) << program.Err();
  EXPECT_EQ(program.Err(), "");
}

}  // namespace
