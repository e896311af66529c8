// Helpers for tests of the geometry engine: points from doubles, and one point taken through
// CurrentMatrix by way of TheObject, as the program itself moves points.
#pragma once

#include <string>

#include "geometry/apply.h"
#include "geometry/matrix.h"
#include "model/object3d.h"
#include "model/real48_test_util.h"

// Exact for the short decimals the tests use.
inline Real48 R(double value) {
  return Real48FromText(std::to_string(value));
}

inline Point3 P3(double x, double y, double z) {
  return Point3{R(x), R(y), R(z)};
}

// (x, y, z) after ApplyCurrentMatrix, on an object holding just that point.
inline Point3 Moved(double x, double y, double z) {
  TheObject = Object3D{};
  TheObject.PolygonCount = 1;
  TheObject.Polygons[0].PointCount = 1;
  TheObject.Polygons[0].Points[0] = P3(x, y, z);
  ApplyCurrentMatrix();
  return TheObject.Polygons[0].Points[0];
}

inline bool SameBytes(const Matrix4& a, const Matrix4& b) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 6; ++k) {
        if (a.M[i][j].Bytes[k] != b.M[i][j].Bytes[k]) {
          return false;
        }
      }
    }
  }
  return true;
}
