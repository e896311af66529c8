// Asking a window to close as a window manager does when its close button is pressed.
#pragma once

#include <string>

// Sends WM_DELETE_WINDOW to the window (its X id) on the display (":N"); false when it cannot.
bool SendCloseRequest(const std::string& display, unsigned long window);
