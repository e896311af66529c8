// The viewer's banner: a green box at the top with the credit line and the help hint.
#pragma once

// Draws the box (170, 14)-(470, 47) in green with a white frame, the credit line at (180, 19)
// and "Press F1 for Help" at (230, 32) in white, then leaves the fill style at solid FillColor
// and the colour at LineColor.
void DrawBanner();
