/*
 * Moves the object's corners in place, so each call builds on the coordinates left by the one
 * before, and the cached painter's order goes stale.
 */
#include "geometry/apply.h"

#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/object3d.h"

void ApplyCurrentMatrix() {
  DepthSorted = false;
  const Real48 one = Real48FromInt(1);
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    Polygon& polygon = TheObject.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      Point3& point = polygon.Points[j];
      HomPoint h = {point.X, point.Y, point.Z, one};
      TransformPoint(CurrentMatrix, h, h);
      point.X = h.X;
      point.Y = h.Y;
      point.Z = h.Z;
    }
  }
}
