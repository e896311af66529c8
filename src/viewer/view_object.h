// Display Object: the interactive viewer, from its graphics mode to the text mode again.
#pragma once

#include <cstdint>

#include "render/viewer_graphics.h"

// Opens the viewer graphics, shows the object and handles one key a pass until Esc: each pass
// resets CurrentMatrix, takes the centroid, composes the move of it to the origin, reads a key
// (an extended key by its scan code) and does what the key table binds to it; a key that asks
// for a new frame composes the move back and draws. Ends in the text mode (RestoreCrtMode),
// with MenuGraphicsOpen false and CurrentMatrix holding the last pass's unapplied move.
void ViewObject();

// The action of one key code, as a pass of ViewObject does it (nothing for an unbound code).
// Sets State.RedrawRequested when the key asks for a new frame.
void HandleViewerKey(ViewerState& State, uint8_t Key);
