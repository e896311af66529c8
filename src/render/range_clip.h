// Cutting a projected polygon to the coordinates a ScreenPoint can hold.
#pragma once

#include <vector>

#include "render/projection.h"

// The polygon through the Count points (in order, closed from the last back to the first) cut to
// the square of 16-bit coordinates along its true edges: the straight lines between the exact
// projected positions, intersected in long double before any rounding. Points inside keep
// their own rounding; the points made on the square's sides are rounded to the nearest pixel.
// The result is open (its first point is not repeated); it is empty when nothing of the
// polygon lies within the square. A polygon of two points comes back as its segment cut to the
// square, there and back.
std::vector<ScreenPoint> ClipToScreenRange(const ExactPoint* Points, int Count);
