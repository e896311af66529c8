// The visible page as true-colour pixels for the window: each colour index through the palette as
// displayed (index 0 the background colour), each pixel repeated by the nearest-neighbour
// pre-scale.
#pragma once

#include <cstdint>

#include "platform/picture_fit.h"
#include "platform/screen.h"

// Fills (frame.Width * scale.X) x (frame.Height * scale.Y) pixels of 0xAARRGGBB, opaque, rows
// pitchBytes apart. The text screen (frame.Graphics false) comes out black.
void ConvertPage(const ScreenFrame& frame, PreScale scale, uint32_t* pixels, int pitchBytes);
