// The screen as the window shows it, at the page's own width: a picture of the screen that looks
// as it does in the window, for a user's pictures of it. The window's sharp 4:3 picture
// (page_picture.h, picture_fit.h) at 640 pixels wide, in true colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/screen.h"

struct ShownPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xFFRRGGBB, Width x Height, row by row from the top
};

// The frame as the window shows it at the frame's width: 640x480 for the 640x480 screen, pixel
// for pixel, and for the 640x350 screen, whose 350 lines are stretched to 480 as sharply as the
// window stretches them (at most one blended line at each seam). The text screen is a black
// 640x480.
ShownPicture ScreenAsShown(const ScreenFrame& frame);
