// Dividing a model's surface into a few connected regions, each as near to one plane as can
// be: a box's sides, a blade's two faces, a cylinder's strips. Each region then becomes one
// flat polygon (region_polygons.h), which keeps a model's parts and outline in few polygons
// where simplifying its triangles wears them away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/polygon_shape.h"

constexpr uint32_t NoRegion = 0xFFFFFFFFu;

struct Region {
  Vec3 Normal;  // of length 1: the area-weighted mean of its faces' normals
  Vec3 Centre;  // the area-weighted mean of its faces' centres
};

struct SurfaceRegions {
  std::vector<uint32_t> RegionOf;  // of each face; NoRegion for a face left out
  std::vector<Region> Regions;
};

// At most `count` regions of the mesh's faces (its points joined, so that faces that share an
// edge share its points), of which those seen (face_visibility.h) count fully, the others
// little. Regions are grown from seeds over shared edges, each face going to the region it fits
// best: by its normal, its distance from the region's plane and, weighed by spread, its
// distance from the region's centre (0.05 grows a flat region evenly round its seed; 10 makes
// regions compact, cutting a flat ring into sectors). They are placed again until they settle;
// regions are added where the fit is worst, counting a region that its convex outline
// overfills (an L-shaped plate) as badly fitted. Parts of the mesh that share no edge with the
// rest get regions of their own, the largest first; a part left without one when the regions
// run out is left out.
SurfaceRegions DivideIntoRegions(const IndexedMesh& mesh, const std::vector<bool>& seen,
                                 size_t count, double spread);
