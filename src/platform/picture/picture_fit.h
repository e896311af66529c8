// Where the picture goes in the window, and how large the window is at first. Every mode is shown
// in the 4:3 shape of the monitors of its time: 640x480 with square pixels, 640x350 stretched so
// that its 350 lines are as tall as 480. Sizes are in the window's real pixels.
#pragma once

struct PictureRect {
  int X = 0;  // the top-left corner inside the output
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// The largest 4:3 rectangle centred in an output of this size (letterboxed); empty for an empty
// output.
PictureRect FitPicture(int outputWidth, int outputHeight);

// The default window: the largest whole multiple of 640x480 that fits the usable area of the
// desktop with room for a title bar; at least 1.
int DefaultWindowScale(int usableWidth, int usableHeight);
