// Desktop full screen and back, with or without a window manager. Where the desktop does full
// screen (desktop_fullscreen.h), SDL asks it to; where it does not, the window itself is moved and
// sized to cover its display, and put back where it was. Either way the window's real size
// changes, the server reports it, and the picture is drawn for that size.
#pragma once

#include <SDL.h>

struct FullscreenSwitch {
  bool Covering = false;  // the window covers the display by itself, not by the desktop
  SDL_Rect Windowed{};    // where it was before it did
};

bool IsFullscreen(const FullscreenSwitch& state, SDL_Window* window);
// Into full screen or back into the window; nothing when it is there already.
void SetFullscreen(FullscreenSwitch& state, SDL_Window* window, bool full);
