// Status: a framed page showing the projection depth D and the depth of the object's centroid,
// with the offer to change D.
#pragma once

// Draws the page, then reads one key. D or d opens a depth box over the saved rectangle
// (10, 10)-(GetMaxX, 60), sets ProjectionDepth to the value typed, puts the rectangle back
// (the page keeps showing the old depth) and reads one more key. Any other key closes the page
// at once; of an extended key only its first code is read. Clears the screen on the way out.
// Needs the menu configuration open.
void StatusScreen();

// The label before the centroid's depth on the page's second value line.
inline constexpr char CentroidDepthLabel[] = "Depth of the object's centroid (Zc) = ";
