// Reading the main menu and the File List off a shot of a whole-program run.
#pragma once

#include <string>
#include <vector>

#include "screenkit/popup_menu.h"
#include "support/picture.h"

// The main menu's box, as the library measures it.
MenuGeometry MainMenuBox();
// The File List's box of these names, as the library measures it.
MenuGeometry FileListBox(const std::vector<std::string>& names);
// The entry drawn in blue while the others are red; 0 when the shot shows no such menu.
int HighlightedEntry(const Picture& shot, const MenuGeometry& box);

// Whether the shot shows the yellow-on-blue notice at the top left with this first line and
// "Press any key to continue." (told by where each line's text ends).
bool NoticeShows(const Picture& shot, const std::string& first);

// What Quit writes to standard output: an empty line and the credit line.
std::string QuitOutput();
