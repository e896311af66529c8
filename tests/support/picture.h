// The one picture of the tests: the screen as the program showed it, whether kept in memory by
// an in-process run or read back from a shot's PNG, and the few ways a test looks at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/screen.h"

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Indexes;   // one colour index a pixel, row by row from the top
  std::vector<uint32_t> Palette;  // 0xRRGGBB that each index showed
};

// An inclusive rectangle of pixels; empty when X1 > X2 or Y1 > Y2.
struct PixelRect {
  int X1;
  int Y1;
  int X2;
  int Y2;
};

// The frame as a picture, as a shot of it would be: the text screen is a black 640x480.
Picture PictureOf(const ScreenFrame& frame);
// The screen on display now.
Picture ScreenPicture();
// Reads a palette PNG as the headless display writes it; false on any error.
bool ReadPicture(const std::string& path, Picture& picture);

// The whole picture as a rectangle.
PixelRect WholePicture(const Picture& picture);
// The index at (x, y); -1 outside the picture.
int PixelAt(const Picture& picture, int x, int y);
// The colour shown at (x, y) as 0xRRGGBB; NoColour outside the picture.
constexpr uint32_t NoColour = 0xFFFFFFFF;
uint32_t ColourAt(const Picture& picture, int x, int y);
// How many pixels of the rectangle hold the index (pixels outside the picture hold none).
int CountColour(const Picture& picture, const PixelRect& rect, int index);
// The smallest rectangle holding every pixel of the area whose index is not background; empty
// when there is none.
PixelRect BoundingBox(const Picture& picture, const PixelRect& area, int background = 0);
// How many pixels of the area differ in index or in the colour shown. A pixel that only one of
// the two pictures has differs.
int DifferingPixels(const Picture& a, const Picture& b, const PixelRect& area);
int DifferingPixels(const Picture& a, const Picture& b);  // over the larger of the two
