// What the X server itself says of a window and of the desktop, asked over a connection of the
// test's own.
#pragma once

#include <string>

// The inside of a window (without a window manager's frame), in pixels of the screen.
struct WindowGeometry {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowGeometry& o) const {
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
  }
};

// Where the window (its X id) is on the display (":N") now; false when it cannot be asked.
bool PlaceOfWindow(const std::string& display, unsigned long window, WindowGeometry& where);
// Whether a window manager has put its mark (_NET_SUPPORTING_WM_CHECK) on the root window.
bool WindowManagerMarked(const std::string& display);
