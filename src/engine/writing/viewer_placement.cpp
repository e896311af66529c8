/*
 * Measures an object about its centroid, then scales and moves it to fit the view. FitForViewer
 * derives scale and depth from the half-extents, composes the moves in CurrentMatrix and applies
 * them through TheObject. Every public function here overwrites TheObject, and FitForViewer leaves
 * CurrentMatrix changed too.
 */
#include "engine/writing/viewer_placement.h"

#include <algorithm>
#include <cmath>

#include "geometry/apply.h"
#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"

namespace {

constexpr double FitHalfHeight = 120;
constexpr double FitHalfWidth = 300;
constexpr double DepthPerHalfExtent = 4;
constexpr double EmptyDepth = 500;  // for an object that is one point, or none

struct HalfExtents {
  double X = 0, Y = 0, Z = 0;
};

HalfExtents ExtentsAbout(const Object3D& object, const Point3& centre) {
  HalfExtents e;
  const double cx = Real48ToDouble(centre.X);
  const double cy = Real48ToDouble(centre.Y);
  const double cz = Real48ToDouble(centre.Z);
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const Polygon& polygon = object.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      const Point3& p = polygon.Points[j];
      e.X = std::max(e.X, std::fabs(Real48ToDouble(p.X) - cx));
      e.Y = std::max(e.Y, std::fabs(Real48ToDouble(p.Y) - cy));
      e.Z = std::max(e.Z, std::fabs(Real48ToDouble(p.Z) - cz));
    }
  }
  return e;
}

double FitScale(const HalfExtents& e) {
  if (e.X == 0 && e.Y == 0) {
    return e.Z > 0 ? FitHalfHeight / e.Z : 1;
  }
  // The tighter limit wins: half-extents X 200 and Y 60 give min(120 / 60, 300 / 200) = 1.5.
  double scale = HUGE_VAL;
  if (e.Y > 0) {
    scale = FitHalfHeight / e.Y;
  }
  if (e.X > 0) {
    scale = std::min(scale, FitHalfWidth / e.X);
  }
  return scale;
}

}  // namespace

Point3 CentroidOf(const Object3D& object) {
  TheObject = object;
  Point3 centroid;
  ObjectCentroid(centroid);
  return centroid;
}

Real48 LoadedProjectionDepth(const Object3D& object) {
  return CentroidOf(object).Z / Real48FromInt(2);
}

void FitForViewer(Object3D& object) {
  const Point3 centroid = CentroidOf(object);
  const HalfExtents e = ExtentsAbout(object, centroid);
  const double scale = FitScale(e);
  // With those extents and Z below 200, largest is 300 and depth 1200.
  const double largest = std::max({e.X, e.Y, e.Z}) * scale;
  const double depth = largest > 0 ? DepthPerHalfExtent * largest : EmptyDepth;
  const Real48 s = Real48FromDouble(scale);
  CurrentMatrix = IdentityMatrix;
  // Scaling acts about the origin, so the centroid must be brought there first; depth is added
  // last so that it is not scaled.
  ComposeTranslation(-centroid.X, -centroid.Y, -centroid.Z);
  ComposeScaling(s, s, s);
  ComposeTranslation(Real48{}, Real48{}, Real48FromDouble(depth));
  TheObject = object;
  ApplyCurrentMatrix();
  object = TheObject;
}
