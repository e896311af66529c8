// The main menu loop: seven entries, each running its dialog to its end; the entries that need
// an object show a notice while none is loaded. Ends the process only through Quit.
#pragma once

#include <cstdint>

#include "screenkit/popup_menu.h"

// One entry of the main menu.
struct MainMenuEntry {
  const char* Text;  // as shown, ending in one blank
  void (*Action)();  // run when the entry is chosen
  bool NeedsObject;  // refused with a notice while ObjectLoaded is false
};

// The entries in menu order, entry i (numbered from 1) at [i - 1], and how many there are.
extern const MainMenuEntry MainMenuEntries[];
extern const uint8_t MainMenuCount;

// The entries' texts, in menu order; the rest of the list empty.
MenuItemList MainMenuItems();

// Runs entry Choice (1 to MainMenuCount; any other number does nothing): its action, or, for an
// entry that needs an object while none is loaded, nothing at all. True when it was refused so.
bool RunMainMenuEntry(uint8_t Choice);

// Runs passes of the main menu until Quit, which closes the graphics, writes an empty line and
// the credit line to standard output and ends the process with exit status 0.
[[noreturn]] void MainMenuLoop();
