// An object's picture at icon size, drawn as the program's icon is: the viewer's filled frame cut
// to a square around the object as the window shows it (the 350 rows stretched to 480), the
// background transparent, scaled down by averaging what each icon pixel covers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/screen.h"

struct RgbaPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xAARRGGBB, row by row from the top
};

// The object below the viewer's banner in frame (a 640x350 viewer frame) as a size x size
// picture; fully transparent when the frame shows nothing below the banner.
RgbaPicture ThumbnailOf(const ScreenFrame& frame, int size);
