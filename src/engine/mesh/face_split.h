// Splitting the faces that have more corners than a polygon holds.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"

// A face of more than MaxPoints corners that is flat and convex within tolerance is replaced by
// its shape (corners on straight sides left out) or, when that is still too many, by as few
// convex pieces as hold it, fanned from its first corner and as even as can be, in its place
// and with its line. False with a reason naming the first other face of more than MaxPoints
// corners. Returns through split the number of faces that were split.
bool SplitLargeFaces(IndexedMesh& mesh, double tolerance, size_t& split, std::string& reason);
