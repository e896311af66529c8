// The program-wide state shared by the dialogs, the renderer and the viewer. One instance of
// each, defined in program_state.cpp.
#pragma once

#include <cstdint>

#include "model/real48.h"

extern bool ObjectLoaded;       // an object was created or loaded; never set back to false
extern bool ParallelMode;       // parallel projection instead of perspective
extern bool FillMode;           // polygons drawn filled in painter's order
extern bool ShowBanner;         // the viewer banner is drawn; never set false
extern uint16_t LineColor;      // 0..15, outlines
extern uint16_t BackColor;      // 0..15, background of the viewer
extern uint16_t FillColor;      // 0..15, polygon fill
extern Real48 ProjectionDepth;  // D: the plane Z = D is drawn at scale 1
extern bool MenuGraphicsOpen;   // the menu configuration is the open graphics mode
// The viewer screen's largest pixel coordinates and their halves, set by the viewer.
extern int16_t MaxX;
extern int16_t MaxY;
extern int16_t CenterX;
extern int16_t CenterY;

// The line crediting the program: the viewer banner's first line and the last line at Quit.
inline constexpr char CreditLine[] = "Tessaloom 3D editor - by its team";

// Sets, in this order: ObjectLoaded false, ParallelMode false, FillMode false, ShowBanner
// true, LineColor 15, BackColor 0, FillColor 1. Touches nothing else.
void InitDefaults();
