// One new frame of the viewer, drawn out of sight and then shown whole.
#pragma once

#include "render/viewer_graphics.h"

// Applies CurrentMatrix to TheObject (without resetting it), draws the object on the page not
// on display (ActivePage counted up first, its lowest bit the page), waits 100 ms and shows
// that page.
void RedrawFrame(ViewerState& State);
