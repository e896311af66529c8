// The automatic rotation of the viewer ("R").
#pragma once

#include "render/viewer_graphics.h"

// Entered with CurrentMatrix holding the move of State.Centroid to the origin: composes a turn
// of 5, 7 and 9 degrees about X, Y and Z and the move back, and draws frame after frame with
// that same matrix (at least one) until a key is waiting. Then one frame with the identity and
// one key read: the key that stopped the rotation is consumed (for an extended key only its
// first code, so its scan code is the viewer's next key).
void AutoShow(ViewerState& State);
