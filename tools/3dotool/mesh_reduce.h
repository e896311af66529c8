// Simplifying a model until it fits into an object: its surface simplified and merged again into
// polygons, or a flat polygon standing for each region of it.
#pragma once

#include <string>

#include "3dotool/indexed_mesh.h"

// Replaces the mesh (its points joined, its faces merged) by the one of the simplifications
// tried that fit into an object whose outline, seen from seven directions, differs least from
// the model's (silhouette.h). Tried are: simplifications of its triangles to several counts,
// merged again within tolerance; hulls of a few of its points; and, when merge is true, its
// surface divided into regions with a polygon for each (region_mesh.h). When merge is false,
// only what has at most MaxPolygons triangles fits. deviation is then the largest distance of
// a point of the model from the new surface. Faces of fewer than three corners are dropped.
// False with a reason when no simplification fits.
bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double& deviation,
                 std::string& reason);
