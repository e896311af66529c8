// The program in its window on a test's X server: started with its standard output and error in
// files, its window found and measured by the server, shell commands (xdotool) run on the
// server's display, and a window manager started there when a test wants one.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/x_server.h"
#include "support/x_window.h"

// Runs a shell command on the server's display, for at most 20 seconds; its standard output.
std::string OnDisplay(const XServer& x, const std::string& command);

// tessaloom with these options on the server, in dir (a fresh folder when empty), started as
// StartProgram starts a program; killed when the test is done with it and it has not ended.
class WindowProgram {
 public:
  std::string Dir;
  int Status = -1;  // the exit status once it has ended (-1 when it did not exit normally)

  WindowProgram(const XServer& x, const std::vector<std::string>& options,
                const std::string& dir = "");
  ~WindowProgram();
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;
  // Waits for the exit; false (and the program killed) when it does not come in time.
  bool Ended(std::chrono::milliseconds limit);
  // What it has written so far, or in all once it has ended.
  std::string Out() const;
  std::string Err() const;

 private:
  StartedProgram started_;
  std::optional<RunResult> end_;
};

// The window named Tessaloom, waited for: its X id and where it is.
bool FindWindow(const XServer& x, std::string& id, WindowGeometry& where);
// Where the window is now, as the server has it; false when it cannot be asked.
bool WindowPlace(const XServer& x, const std::string& id, WindowGeometry& where);

// A window manager on the server (openbox from Debian), running once the server says so.
class WindowManager {
 public:
  explicit WindowManager(const XServer& x);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  static bool Installed();  // openbox is on the PATH
  bool Running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};
