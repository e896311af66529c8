// Whether the desktop puts a window into full screen when it is asked to. On X11 that is a
// window manager's work, and SDL's request for it is a message to one: with no window manager,
// or one that does not do full screen, the request changes nothing on the screen, while SDL
// takes the window to be as large as the display from then on.
#pragma once

#include <SDL.h>

// On X11: a window manager runs (its mark on the root window names a window that carries the
// same mark, so that one which has gone is not taken for one) and lists
// _NET_WM_STATE_FULLSCREEN among what it supports. Elsewhere (Wayland, whose compositor always
// does it) and when SDL cannot say which desktop it is on: true.
bool DesktopDoesFullscreen(SDL_Window* window);
