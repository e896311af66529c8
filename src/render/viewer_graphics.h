// The viewer's graphics configuration (EGA 640x350, 16 colours, display pages 0 and 1) and the
// state of one viewer run.
#pragma once

#include <cstdint>

#include "model/object3d.h"

// One run of the viewer: made when ViewObject starts, gone when it returns.
struct ViewerState {
  Point3 Centroid;          // of TheObject, taken before each key
  uint8_t Key = 0;          // the last key read; for an extended key its scan code
  uint16_t ActivePage = 0;  // counts the frames; the page drawn on is its lowest bit
  int16_t HelpTextX = 0;    // the help window's next line, relative to its viewport
  int16_t HelpTextY = 0;
  int16_t HelpLineStep = 0;      // from one help line to the next
  bool RedrawRequested = false;  // the key just handled asks for a new frame
};

// The driver and mode handed to InitGraph by reference.
extern int16_t ViewerDriver;
extern int16_t ViewerMode;

// Closes whatever graphics is open, opens the viewer configuration and sets MenuGraphicsOpen
// false (whether or not the opening worked). On success: colour LineColor, background
// BackColor, solid fill FillColor, MaxX/MaxY from the mode (639, 349), CenterX/CenterY their
// halves (319, 174), State.ActivePage 0, page 0 shown and drawn on. On failure the text screen
// gets two lines and the process ends with exit status 1: it never returns then.
void EnterViewerGraphics(ViewerState& State);
