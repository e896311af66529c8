// The desktop window: the visible page in an SDL2 window, the PC's keyboard from the host's.
// The only part of the system that knows SDL.
#pragma once

#include <memory>

#include "platform/display.h"

struct WindowOptions {
  int Scale = 0;  // the window at this many times the screen size; 0 picks the largest that fits
  bool Fullscreen = false;
};

// A display that opens its window when the first graphics mode is opened; null when there is
// no desktop to show it on.
std::unique_ptr<Display> CreateWindowDisplay(const WindowOptions& options);
