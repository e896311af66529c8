// A real X server for the window's tests: Xvfb from Debian, started on a free display number of
// its own choosing and stopped again, with its screen readable as it is shown.
#pragma once

#include <sys/types.h>

#include <string>

#include "support/picture.h"

class XServer {
 public:
  // Starts Xvfb with one 1920x1080 screen; Running() tells whether it came up.
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  static bool Installed();  // Xvfb is on the PATH
  bool Running() const { return pid_ > 0 && !display_.empty(); }
  const std::string& Display() const { return display_; }  // ":N"
  // Reads the screen as it is now, a true-colour picture; false when it cannot.
  bool ReadScreen(Picture& screen) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string frameDir_;
};
