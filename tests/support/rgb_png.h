// Pictures as a user's picture viewer shows them: any PNG read in true colour, for the pictures
// written as the window shows the screen, and how a test measures what is drawn in one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xRRGGBB, row by row from the top
  uint8_t ColourType = 0;        // the PNG's own: 2 RGB, 3 palette
  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};

// Reads a PNG of any kind; false on any error.
bool ReadRgbPng(const std::string& path, RgbPicture& picture);

// The smallest rectangle, inclusive, holding every pixel of the area x1..x2, y1..y2 whose green
// is at least half lit (white lines and their blends with black, not the dark colours); all -1
// when there is none.
struct LitBox {
  int X1 = -1;
  int Y1 = -1;
  int X2 = -1;
  int Y2 = -1;
  int Width() const { return X2 - X1 + 1; }
  int Height() const { return Y2 - Y1 + 1; }
};
LitBox LitBoxOf(const std::vector<uint32_t>& pixels, int width, int x1, int y1, int x2, int y2);
