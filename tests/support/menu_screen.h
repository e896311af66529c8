// The menu configuration (640x480, 16 colours) open for a test, with the library's defaults.
#pragma once

// Opens it for a test, and closes it when it goes.
struct MenuScreen {
  MenuScreen();
  ~MenuScreen();
  MenuScreen(const MenuScreen&) = delete;
  MenuScreen& operator=(const MenuScreen&) = delete;
};
