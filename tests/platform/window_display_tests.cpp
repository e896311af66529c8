// The desktop window for real: a virtual X server, the program's key echo in its window, real
// key events from xdotool, and the screen as the server shows it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scenario.h"
#include "support/x_close.h"
#include "support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs a shell command on the server's display; its standard output.
std::string OnDisplay(const XServer& x, const std::string& command) {
  const std::string line = "DISPLAY=" + x.Display() + " timeout 20 " + command + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
      out += buffer;
    }
    pclose(pipe);
  }
  return out;
}

// The program running in its window, with its standard output in a file.
struct Program {
  pid_t Pid = -1;
  std::string Dir;
  int Status = -1;

  Program(const XServer& x, const std::vector<std::string>& options) : Dir(MakeTempDir()) {
    std::vector<std::string> args = {
        "env",        "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + x.Display(),
        TESSALOOM_EXE};
    args.insert(args.end(), options.begin(), options.end());
    Pid = StartProgram(args, Dir, Dir + "/out", Dir + "/err");
  }
  ~Program() {
    if (Status < 0 && Pid > 0) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
  }
  // Waits for the exit; false (and the program killed) when it does not come in time.
  bool Ended(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      int raw = 0;
      if (waitpid(Pid, &raw, WNOHANG) == Pid) {
        Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  std::string Out() const { return ReadFileBytes(Dir + "/out"); }
  std::string Err() const { return ReadFileBytes(Dir + "/err"); }
};

struct Geometry {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// The window named Tessaloom, waited for, and its place on the screen.
bool FindWindow(const XServer& x, std::string& id, Geometry& where) {
  std::istringstream found(OnDisplay(x, "xdotool search --sync --name '^Tessaloom$'"));
  if (!(found >> id)) {
    return false;
  }
  std::map<std::string, int> values;
  std::istringstream shell(OnDisplay(x, "xdotool getwindowgeometry --shell " + id));
  std::string line;
  while (std::getline(shell, line)) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) {
      values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
  }
  where = Geometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
  return where.Width > 0;
}

// The screen once the window's top-left pixel shows the picture's white frame.
bool WaitForPicture(const XServer& x, const Geometry& where, XScreen& screen) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end) {
    if (x.ReadScreen(screen) && screen.At(where.X, where.Y) == 0xFFFFFF) {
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
int BlendedRowsUnderTopLine(const XScreen& s, const Geometry& w) {
  int blended = 0;
  for (int y = w.Y; y < w.Y + 8; ++y) {
    const uint32_t p = s.At(w.X + w.Width / 2, y);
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
  Program program(x, {"--echo-keys"});
  std::string id;
  Geometry w;
  ASSERT_TRUE(FindWindow(x, id, w)) << program.Err();

  // The default size: the largest multiple of 640x480 on a 1920x1080 desktop, and the 640x350
  // picture filling it, its 350 lines as tall as 480.
  EXPECT_EQ(w.Width, 1280);
  EXPECT_EQ(w.Height, 960);
  XScreen s;
  ASSERT_TRUE(WaitForPicture(x, w, s)) << program.Err();
  const int right = w.X + w.Width - 1, bottom = w.Y + w.Height - 1;
  const int midX = w.X + w.Width / 2, midY = w.Y + w.Height / 2;
  EXPECT_EQ(s.At(midX, w.Y), 0xFFFFFFu);  // the frame's top, bottom, left and right lines
  EXPECT_EQ(s.At(midX, bottom), 0xFFFFFFu);
  EXPECT_EQ(s.At(w.X, midY), 0xFFFFFFu);
  EXPECT_EQ(s.At(right, midY), 0xFFFFFFu);
  EXPECT_EQ(s.At(w.X + 2, midY), 0u);  // 640 columns at 2x: exactly 2 pixels a column
  EXPECT_EQ(s.At(midX, w.Y + 4), 0u);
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

  // Ctrl+F5 reached no program: it wrote the page at its own size and printed where.
  ASSERT_EQ(other.size(), 1u) << program.Out();
  EXPECT_EQ(other[0], program.Dir + "/tessaloom_001.png");
  Shot shot;
  ASSERT_TRUE(ReadShot(other[0], shot));
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 350);
  EXPECT_EQ(shot.At(0, 0), 15);
}

TEST(WindowDisplay, ClosingTheWindowEndsTheProgramWithStatusZero) {
  if (!XServer::Installed()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  XServer x;
  ASSERT_TRUE(x.Running()) << "Xvfb did not start";
  Program program(x, {"--scale", "1"});
  std::string id;
  Geometry w;
  ASSERT_TRUE(FindWindow(x, id, w)) << program.Err();
  EXPECT_EQ(w.Width, 640);
  EXPECT_EQ(w.Height, 480);
  ASSERT_TRUE(SendCloseRequest(x.Display(), std::stoul(id)));
  ASSERT_TRUE(program.Ended(std::chrono::seconds(10))) << program.Err();
  EXPECT_EQ(program.Status, 0) << program.Err();
  EXPECT_EQ(program.Err(), "");
}

}  // namespace
