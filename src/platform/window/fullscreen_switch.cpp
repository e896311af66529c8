/*
 * Fills the display in one of two ways and keeps in FullscreenSwitch which one is in force, so
 * that leaving undoes the same way that entered.
 */
#include "platform/window/fullscreen_switch.h"

#include "platform/window/desktop_fullscreen.h"

bool IsFullscreen(const FullscreenSwitch& state, SDL_Window* window) {
  // The desktop flag has several bits, the plain full-screen bit among them, so all must match.
  return state.Covering || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                               SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SetFullscreen(FullscreenSwitch& state, SDL_Window* window, bool full) {
  if (full == IsFullscreen(state, window)) {
    return;
  }
  // Comes before SDL's way, whose request would not restore the saved place and size.
  if (!full && state.Covering) {
    SDL_SetWindowSize(window, state.Windowed.w, state.Windowed.h);
    SDL_SetWindowPosition(window, state.Windowed.x, state.Windowed.y);
    state.Covering = false;
    return;
  }
  if (!full || DesktopDoesFullscreen(window)) {
    SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
    return;
  }
  // Read before the move, which overwrites both.
  SDL_GetWindowPosition(window, &state.Windowed.x, &state.Windowed.y);
  SDL_GetWindowSize(window, &state.Windowed.w, &state.Windowed.h);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_RaiseWindow(window);
  state.Covering = true;
}
