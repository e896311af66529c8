// The main menu loop: seven entries, each running its dialog to its end; the entries that need
// an object show a notice while none is loaded. Ends the process only through Quit.
#pragma once

#include "screenkit/popup_menu.h"

constexpr int MainMenuCount = 7;

// The entries, each text ending in one blank, in menu order.
MenuItemList MainMenuItems();

// Runs passes of the main menu until Quit, which closes the graphics, writes an empty line and
// the credit line to standard output and ends the process with exit status 0.
[[noreturn]] void MainMenuLoop();
