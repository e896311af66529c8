// The convex hull of a few well spread points of a model: for a model that is round or boxy,
// a closer fit in few polygons than simplifying its surface gives, and one that keeps its
// extremes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/object3d.h"

// The faces of the convex hull of `count` of the points: the six furthest out along the axes,
// then each time the one furthest from those taken. Each face is the loop of the taken points
// in its plane (within tolerance), counter-clockwise seen from outside, as point numbers.
// Empty when the points taken span no volume.
std::vector<std::vector<uint32_t>> HullOfSample(const std::vector<Point3>& points,
                                                const std::vector<uint32_t>& used, size_t count,
                                                double tolerance);
