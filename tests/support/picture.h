// The one picture of the tests: the screen as the program showed it, kept in memory by an
// in-process run, read back from a PNG (a headless shot, a picture as the window shows the
// screen) or from the X server's screen, and the few ways a test looks at it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graph/screen.h"

// Indexed (Indexes and Palette: a screen in memory, a palette PNG) or true colour (Colours: any
// other PNG, the X server's screen); a picture is true colour exactly when Colours is not empty.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Indexes;   // one colour index a pixel, row by row from the top
  std::vector<uint32_t> Palette;  // 0xRRGGBB that each index showed
  std::vector<uint32_t> Colours;  // 0xRRGGBB a pixel, row by row from the top
  int PngColourType = -1;         // read from a PNG: its own colour type (2 RGB, 3 palette)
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
// Reads a PNG of any kind: a palette PNG (as the headless display writes it) indexed, with its
// own indexes and palette, any other in true colour; false on any error.
bool ReadPicture(const std::string& path, Picture& picture);

bool TrueColour(const Picture& picture);
// The whole picture as a rectangle.
PixelRect WholePicture(const Picture& picture);
int WidthOf(const PixelRect& rect);   // 0 when empty
int HeightOf(const PixelRect& rect);  // 0 when empty
// The index at (x, y) of an indexed picture; -1 outside the picture and in a true-colour one.
int PixelAt(const Picture& picture, int x, int y);
// The colour shown at (x, y) as 0xRRGGBB; NoColour outside the picture.
constexpr uint32_t NoColour = 0xFFFFFFFF;
uint32_t ColourAt(const Picture& picture, int x, int y);
// How many pixels of the rectangle hold the index (pixels outside the picture hold none).
int CountColour(const Picture& picture, const PixelRect& rect, int index);
// The smallest rectangle holding every pixel of the area whose index is not background; empty
// when there is none.
PixelRect BoundingBox(const Picture& picture, const PixelRect& area, int background = 0);
// The smallest rectangle holding every pixel of the area whose colour shown is one that holds;
// empty when there is none.
PixelRect BoundingBox(const Picture& picture, const PixelRect& area,
                      const std::function<bool(uint32_t colour)>& holds);
// Whether the colour's green is at least half lit: white lines and their blends with black, not
// the dark colours.
bool Lit(uint32_t colour);
// How many pixels of the area differ: in index or in the colour shown, or in the colour only
// where either picture is true colour. A pixel that only one of the two pictures has differs.
int DifferingPixels(const Picture& a, const Picture& b, const PixelRect& area);
int DifferingPixels(const Picture& a, const Picture& b);  // over the larger of the two
