/*
 * Sums the corners in use into C itself and divides once at the end, so C must not be a point of
 * TheObject.
 */
#include "geometry/centroid.h"

void ObjectCentroid(Point3& C) {
  C = Point3{};
  uint16_t n = 0;
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    const Polygon& polygon = TheObject.Polygons[i];
    // At most 30 x 11 = 330 points, so 16 bits cannot overflow.
    n = static_cast<uint16_t>(n + UsedPointCount(polygon));
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      C.X = C.X + polygon.Points[j].X;
      C.Y = C.Y + polygon.Points[j].Y;
      C.Z = C.Z + polygon.Points[j].Z;
    }
  }
  if (n == 0) {
    return;  // no point: no mean, the origin stands in for it
  }
  const Real48 count = Real48FromInt(n);
  C.X = C.X / count;
  C.Y = C.Y / count;
  C.Z = C.Z / count;
}
