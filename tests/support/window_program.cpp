/*
 * Runs the program, shell commands and a window manager as separate processes on a test's X
 * server. WindowProgram starts its process at once and collects it a single time, in Ended or in
 * the destructor; its output comes from the files while it runs and from the stored result
 * afterwards.
 */
#include "support/window_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/scenario.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::string OnDisplay(const XServer& x, const std::string& command) {
  // The assignment in front sets DISPLAY for this command without touching the test's own
  // environment; timeout ends a command that hangs.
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

WindowProgram::WindowProgram(const XServer& x, const std::vector<std::string>& options,
                             const std::string& dir)
    : Dir(dir.empty() ? MakeTempDir() : dir) {
  // With the Wayland display and the SDL driver choice removed from the environment, neither can
  // steer the program away from this X server.
  std::vector<std::string> args = {
      "env",        "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + x.Display(),
      TESSALOOM_EXE};
  args.insert(args.end(), options.begin(), options.end());
  started_ = StartProgram(args, Dir);
}

WindowProgram::~WindowProgram() {
  // A limit of zero leaves no time to wait, so a program still running is killed here.
  if (!end_) {
    FinishProgram(started_, std::chrono::milliseconds(0));
  }
}

bool WindowProgram::Ended(std::chrono::milliseconds limit) {
  // FinishProgram removes the output files, so its result is kept and later calls answer from it,
  // whatever their limit.
  if (!end_) {
    end_ = FinishProgram(started_, limit);
    Status = end_->Status;
  }
  return !end_->TimedOut;
}

std::string WindowProgram::Out() const {
  return end_ ? end_->Out : ReadFileBytes(started_.OutPath);
}

std::string WindowProgram::Err() const {
  return end_ ? end_->Err : ReadFileBytes(started_.ErrPath);
}

bool FindWindow(const XServer& x, std::string& id, WindowGeometry& where) {
  // xdotool's --sync waits for the window to appear, bounded by OnDisplay's 20 seconds; if none
  // comes, the output is empty and reading the id fails.
  std::istringstream found(OnDisplay(x, "xdotool search --sync --name '^Tessaloom$'"));
  return static_cast<bool>(found >> id) && WindowPlace(x, id, where);
}

bool WindowPlace(const XServer& x, const std::string& id, WindowGeometry& where) {
  return PlaceOfWindow(x.Display(), std::stoul(id), where);
}

bool WindowManager::Installed() {
  return std::system("command -v openbox >/dev/null 2>&1") == 0;
}

namespace {

pid_t StartOpenbox(const XServer& x) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    setenv("DISPLAY", x.Display().c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    // Reached when execlp fails; _exit leaves without running the test process's exit handlers in
    // the child.
    _exit(127);
  }
  return pid;
}

}  // namespace

// A loaded machine can be slow to bring the manager up, and now and then one gives up at
// once; it is started again then, and waited for as long as a test may take.
WindowManager::WindowManager(const XServer& x) {
  pid_ = StartOpenbox(x);
  int starts = 1;
  const auto end = Clock::now() + std::chrono::seconds(60);
  while (pid_ > 0 && !running_ && Clock::now() < end) {
    // The mark on the root window is what counts as running, since a live process may not have
    // taken charge yet.
    running_ = WindowManagerMarked(x.Display());
    if (running_) {
      break;
    }
    // WNOHANG makes this a check rather than a wait, and it also reaps a manager that has ended.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // With starts at 1 and then 2 it is started again; at 3 it gives up, so there are three
      // starts at most. The -1 ends the loop and keeps the destructor from signalling a process
      // already reaped.
      pid_ = starts++ < 3 ? StartOpenbox(x) : -1;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}
