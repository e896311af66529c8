// How far a simplified mesh strays from the model it was made from.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// The largest distance from a point that a face of `from` uses to the nearest face of `to`
// (each over its own points); each face of `to` is taken as the fan of triangles from its first
// corner. 0 when `to` has no face of three corners.
double LargestDeviation(const IndexedMesh& from, const IndexedMesh& to);
