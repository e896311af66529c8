// Simplifying a model until it fits into an object: fewer, larger faces with the model's own
// points, merged again into polygons.
#pragma once

#include <string>

#include "3dotool/indexed_mesh.h"

// Replaces the mesh (its points joined, its faces merged) by the most detailed simplification
// of it tried that merges, within tolerance, into at most MaxPolygons polygons (that has at
// most MaxPolygons triangles when merge is false); deviation is then the largest distance of a
// point of the model from the new surface. Faces of fewer than three corners are dropped.
// False with a reason when no simplification fits.
bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double& deviation,
                 std::string& reason);
