// The screen under a box drawn over it, kept while the box is shown and put back when it goes.
#pragma once

#include <cstdint>

// A rectangle's pixels as GetImage took them, in a buffer of the heap guard.
struct SavedArea {
  int Left = 0;
  int Top = 0;
  uint32_t Size = 0;
  uint8_t* Pixels = nullptr;
};

// Takes a buffer of ImageSize(Left, Top, Right, Bottom) bytes and copies that rectangle
// (corners inclusive) into it. Needs an open mode; the heap guard ends the process when the
// buffer cannot be had.
SavedArea SaveArea(int Left, int Top, int Right, int Bottom);

// Puts the rectangle back where it was by plain copy and releases the buffer.
void RestoreArea(SavedArea& Area);
