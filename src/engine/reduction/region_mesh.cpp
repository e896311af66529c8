/*
 * Turns a model into one convex polygon per surface region, in a single pass. Faces are first
 * divided into regions, then the corners of the seen faces are gathered region by region. Each
 * gathered set is outlined in its region's plane, and the outline is shifted as a whole towards
 * the model's bounding box before it is appended to the result. The box must come from the whole
 * model, since each region is held to the same limits.
 */
#include "engine/reduction/region_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/reduction/flat_outline.h"
#include "engine/reduction/planar_regions.h"

namespace {

struct Box {
  // Starts inside out, so the first point taken in sets both ends.
  Vec3 Low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  Vec3 High{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

Box BoxOf(const IndexedMesh& model) {
  Box box;
  for (uint32_t c : model.Corners) {
    const Vec3 v = VectorOf(model.Points[c]);
    box.Low = Vec3{std::min(box.Low.X, v.X), std::min(box.Low.Y, v.Y), std::min(box.Low.Z, v.Z)};
    box.High =
        Vec3{std::max(box.High.X, v.X), std::max(box.High.Y, v.Y), std::max(box.High.Z, v.Z)};
  }
  return box;
}

// Moves the outline inwards along its normal as far as it takes to bring its corners into the
// model's box, but never below the region's lowest point: the region's mean plane lets corners
// of a curved region stand out past the model, a round one growing larger than it was.
void IntoBox(const Box& box, const std::vector<Vec3>& points, const Region& region,
             FlatOutline& outline) {
  // Starting from zero keeps the cap from going negative, so the outline never moves outwards.
  double deepest = 0;
  for (const Vec3& p : points) {
    deepest = std::max(deepest, Dot(Minus(region.Centre, p), region.Normal));
  }
  const double low[3] = {box.Low.X, box.Low.Y, box.Low.Z};
  const double high[3] = {box.High.X, box.High.Y, box.High.Z};
  const double normal[3] = {region.Normal.X, region.Normal.Y, region.Normal.Z};
  double move = 0;
  for (const Vec3& corner : outline.Corners) {
    const double at[3] = {corner.X, corner.Y, corner.Z};
    for (int a = 0; a < 3; ++a) {
      // A side the normal does not lean towards is skipped: moving inwards would not bring the
      // corner back, and a zero component would divide by zero. With a corner at 12, a side at 10
      // and a component of 0.8, the move is 2.5.
      if (at[a] > high[a] && normal[a] > 0) {
        move = std::max(move, (at[a] - high[a]) / normal[a]);
      } else if (at[a] < low[a] && normal[a] < 0) {
        move = std::max(move, (at[a] - low[a]) / normal[a]);
      }
    }
  }
  move = std::min(move, deepest);
  for (Vec3& corner : outline.Corners) {
    corner = Vec3{corner.X - move * region.Normal.X, corner.Y - move * region.Normal.Y,
                  corner.Z - move * region.Normal.Z};
  }
}

}  // namespace

IndexedMesh MeshOfRegions(const IndexedMesh& model, const std::vector<bool>& seen, size_t count,
                          double spread) {
  const Box box = BoxOf(model);
  const SurfaceRegions regions = DivideIntoRegions(model, seen, count, spread);
  std::vector<std::vector<Vec3>> points(regions.Regions.size());
  for (size_t f = 0; f < FaceCount(model); ++f) {
    // An unseen face adds no points, though it may have helped shape its region's plane.
    const uint32_t r = seen[f] ? regions.RegionOf[f] : NoRegion;
    for (size_t c = FaceBegin(model, f); r != NoRegion && c < model.FaceEnds[f]; ++c) {
      points[r].push_back(VectorOf(model.Points[model.Corners[c]]));
    }
  }
  IndexedMesh mesh;
  for (size_t r = 0; r < regions.Regions.size(); ++r) {
    FlatOutline outline =
        ConvexOutline(points[r], regions.Regions[r].Normal, regions.Regions[r].Centre, MaxPoints);
    IntoBox(box, points[r], regions.Regions[r], outline);
    for (const Vec3& corner : outline.Corners) {
      mesh.Corners.push_back(static_cast<uint32_t>(mesh.Points.size()));
      mesh.Points.push_back(Point3{Real48FromDouble(corner.X), Real48FromDouble(corner.Y),
                                   Real48FromDouble(corner.Z)});
    }
    // Without this check, a region with no outline would add a face of no corners.
    if (!outline.Corners.empty()) {
      mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
    }
  }
  return mesh;
}
