// The file picker: the ordinary files of the current folder that match a pattern, in a "File
// List" menu.
#pragma once

#include <cstdint>
#include <string>

// Lists at most 20 names matching the NUL-terminated Pattern, in the order the directory search
// reports them, in a "File List" menu with entries in font 8 at TextSize, and returns the name
// chosen; the empty text when nothing matched. Needs an open graphics mode.
std::string PickFile(const char* Pattern, uint8_t TextSize);
