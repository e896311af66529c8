// Simplifying a model until it fits into an object: its surface simplified and merged again into
// polygons, or a flat polygon standing for each region of it.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"

// Replaces the mesh (its points joined, its faces merged) by the one of the simplifications
// tried that fit into an object whose views from fourteen directions differ least from the
// model's (model_views.h). Tried are: simplifications of its triangles to several counts,
// merged again within tolerance; hulls of a few of its points; and, when merge is true, its
// surface divided into regions with a polygon for each (region_mesh.h). When merge is false,
// only what has at most MaxPolygons triangles fits. deviation is then the largest distance of
// a point of the model from the new surface, and outline the part of the model's outline that
// the new surface misses or adds (OutlineDifference). Faces of fewer than three corners are
// dropped. False with a reason when no simplification fits, or when the outline of the one
// chosen differs by more than mostOutline (a part of 1): the user asked for no worse. Repeated
// faces and faces of fewer than three distinct points are left out first (repeated_faces.h); a
// model that then fits, merged again, is taken as it is.
bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double mostOutline,
                 double& deviation, double& outline, std::string& reason);

// A percentage with digits enough to tell near ones apart: "15.4", "0.82", "100".
std::string PercentText(double part);
