// A model as a few flat polygons, one for each region of its surface (planar_regions.h).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// One polygon for each of at most `count` regions of the model's surface (its points joined;
// spread as DivideIntoRegions takes it): the convex outline, of at most MaxPoints corners, of
// the points of the region's faces that can be seen from outside (seen, as
// FacesSeenFromOutside gives it), in the region's plane through its centre, moved inwards along
// its normal as far as it takes to bring its corners into the model's box (never past the
// region's deepest point). A region without such an outline gives no polygon. The polygons have
// points of their own, counter-clockwise seen from outside.
IndexedMesh MeshOfRegions(const IndexedMesh& model, const std::vector<bool>& seen, size_t count,
                          double spread);
