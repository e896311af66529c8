// The desktop window: the visible page in an SDL2 window, the PC's keyboard from the host's.
// The only part of the system that knows SDL.
//
// The window opens when the first graphics mode is opened and stays open across mode changes;
// the text screen shows black. The picture keeps the 4:3 shape of the monitors of the time,
// letterboxed, sharp (whole-number nearest-neighbour pre-scale, then one smooth shrink). Waits
// keep the window alive, redraw it only when the page changed or the window was exposed or
// resized, and block on the host's events: no CPU is used while the program waits for a key.
//
// Host keys never reach the program: Alt+Enter toggles desktop full screen; Ctrl+F5 writes the
// visible page as tessaloom_NNN.png into the current folder and prints its path on standard
// output. Closing the window ends the process with exit status 0. The mouse is never grabbed.
#pragma once

#include <memory>

#include "platform/pc/display.h"

struct WindowOptions {
  int Scale = 0;  // the window at this many times 640x480; 0 picks the largest that fits
  bool Fullscreen = false;
};

// A display that opens its window lazily. Where there is no desktop to show it on (no X server,
// no Wayland, or only SDL's offscreen or dummy driver without SDL_VIDEODRIVER asking for it),
// the first OpenScreen ends the process through Halt with exit status 1, after one line on
// standard error that says so.
std::unique_ptr<Display> CreateWindowDisplay(const WindowOptions& options);
