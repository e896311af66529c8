// A real X server for the window's tests: Xvfb from Debian, started on a free display number of
// its own choosing and stopped again, with its screen readable as it is shown.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// The screen of the server: 0xRRGGBB a pixel, row by row.
struct XScreen {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};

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
  // Reads the screen as it is now; false when it cannot.
  bool ReadScreen(XScreen& screen) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string frameDir_;
};
