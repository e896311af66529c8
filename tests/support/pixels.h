// Looking at pixels in unit tests: the visible screen of the open mode as indexes, and counts.
#pragma once

#include <cstdint>
#include <vector>

#include "support/picture.h"  // PixelRect

// The visible page, row by row (empty with no mode shown).
std::vector<uint8_t> ScreenPixels();
// The index at (x, y) of a 640-pixel-wide screen copy; -1 outside it.
int PixelAt(const std::vector<uint8_t>& screen, int x, int y);
// How many pixels of the rectangle hold the colour index.
int CountColour(const std::vector<uint8_t>& screen, const PixelRect& rect, int colour);
