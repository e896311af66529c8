// The visible page as the true-colour picture the window shows, at the picture's own size: each
// colour index through the palette as displayed (index 0 the background colour), scaled "sharp
// bilinear" (whole source pixels, and one blended line at most at each seam between them).
#pragma once

#include <cstdint>

#include "platform/graph/screen.h"
#include "platform/picture/sharp_scale.h"

// The tables of one page size shown at one picture size; made once per size.
struct PicturePlan {
  SharpAxis Columns;
  SharpAxis Rows;
};
PicturePlan PlanPicture(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight);

// The plan's picture width x height in pixels of 0xAARRGGBB, opaque, rows pitchBytes apart. The
// text screen (frame.Graphics false), or a page of another size than the plan's, comes out black.
void ConvertPage(const ScreenFrame& frame, const PicturePlan& plan, uint32_t* pixels,
                 int pitchBytes);
