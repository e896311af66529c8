// From a point of the object to a pixel of the viewer's screen.
#pragma once

#include "model/object3d.h"
#include "platform/graph/graph.h"

// The eye at the origin looking along +Z; the plane Z = ProjectionDepth drawn at scale 1 about
// (CenterX, CenterY), positive Y upward. The factor f is 1 in ParallelMode or for Z exactly 0,
// else ProjectionDepth / Z; x = CenterX + R(X * f), y = CenterY - R(Y * f), R rounding halves
// away from zero, in 6-byte-real arithmetic. An offset beyond 32 bits, or a coordinate beyond
// 16 bits, is clamped into that range: a point far off the screen stays on its own side.
ScreenPoint ProjectPoint(const Point3& P);
// ProjectPoint's pixel, and whether it needed no clamping.
bool ProjectFitting(const Point3& P, ScreenPoint& pixel);

// A point projected by the same rule before the rounding: X and Y are CenterX + X * f and
// CenterY - Y * f exactly as the 6-byte products give them (long double holds every one);
// Rounded is ProjectPoint's pixel, and Fits tells whether it needed no clamping.
struct ExactPoint {
  long double X = 0;
  long double Y = 0;
  ScreenPoint Rounded;
  bool Fits = true;
};
ExactPoint ProjectExactly(const Point3& P);
