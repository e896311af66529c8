// The object records and the one object of the system. Polygons and points are numbered from
// 1 to the user; here entry number i is element [i - 1].
#pragma once

#include <cstdint>

#include "model/real48.h"

constexpr int MaxPolygons = 30;
constexpr int MaxPoints = 11;
constexpr int ObjectFileSize = 6002;  // bytes of one Object3D in a file

struct Point3 {
  Real48 X;  // to the right on the screen
  Real48 Y;  // upward on the screen
  Real48 Z;  // away from the viewer
};

struct Polygon {
  uint16_t PointCount = 0;  // points 1..PointCount are the corners; the rest keep old values
  Point3 Points[MaxPoints];
};

struct Object3D {
  uint16_t PolygonCount = 0;  // polygons 1..PolygonCount are in use; the rest keep old values
  Polygon Polygons[MaxPolygons];
};

// All zero at start-up.
extern Object3D TheObject;

// The counts as far as the arrays reach. A count read from a file is kept as stored and may
// exceed 30 or 11; every loop over polygons or points runs to these, so such a file can never
// make a loop read or write past the record.
inline int UsedPolygonCount(const Object3D& object) {
  return object.PolygonCount < MaxPolygons ? object.PolygonCount : MaxPolygons;
}
inline int UsedPointCount(const Polygon& polygon) {
  return polygon.PointCount < MaxPoints ? polygon.PointCount : MaxPoints;
}
