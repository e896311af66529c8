// The viewer's help window (F1): a red box over a fresh frame, listing the keys in Russian.
#pragma once

#include <string>

#include "render/viewer_graphics.h"

// Draws the object as it stands (CurrentMatrix not applied) on the page not on display, the
// red box (64, 79)-(556, 306) with a white frame, and in the viewport (65, 80)-(555, 305) the
// 14 lines of help; shows the page at once, reads one key and drops it, then restores the
// whole-screen viewport, the solid FillColor fill and the LineColor colour.
void ShowHelp(ViewerState& State);
// Writes S at (HelpTextX, HelpTextY) of the viewport, then moves HelpTextY down a line.
void HelpLine(ViewerState& State, std::string S);
