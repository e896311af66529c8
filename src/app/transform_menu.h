// Transform Object: the "Edition Menu", from which exact transformations are composed into
// CurrentMatrix in the order chosen, shown in the viewer, and applied to TheObject.
#pragma once

// Resets CurrentMatrix, then runs the menu until "Back to Main Menu". Translation, Rotation,
// Scale and Shear read their values (boxes at (10, 10) on the cleared screen) and compose;
// Display applies what was composed, runs the viewer, reopens the menu configuration and resets
// CurrentMatrix. Leaving applies what was composed since the last Display (the identity when
// nothing was). Needs the menu configuration open.
void TransformMenu();
