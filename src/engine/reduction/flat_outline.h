// The convex outline of a set of points flattened onto a plane: the polygon that stands for a
// region of a model's surface.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/mesh/polygon_shape.h"

struct FlatOutline {
  std::vector<Vec3> Corners;  // in the plane, counter-clockwise seen from the normal's side
  double Area = 0;
};

// The points moved along normal (of length 1) onto the plane through centre, and the convex
// hull of them there with at most `most` corners (at least 3): while it has more, the corner
// whose cutting off loses least area is cut off. No corners (and no area) when the points span
// no area in the plane.
FlatOutline ConvexOutline(const std::vector<Vec3>& points, const Vec3& normal, const Vec3& centre,
                          size_t most);
