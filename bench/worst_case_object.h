// The heaviest object the system holds: 30 polygons of 11 points, a spiky disc in front of the
// eye whose polygons overlap, so that painting and sorting do real work.
#pragma once

#include <cmath>

#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "model/object3d.h"
#include "model/program_state.h"

inline void MakeWorstCaseObject() {
  TheObject.PolygonCount = MaxPolygons;
  for (int i = 0; i < MaxPolygons; ++i) {
    Polygon& polygon = TheObject.Polygons[i];
    polygon.PointCount = MaxPoints;
    for (int j = 0; j < MaxPoints; ++j) {
      const double angle = (i * 12 + j * 33) * 3.14159265358979 / 180;
      const double radius = (j % 2 == 0 ? 120 : 60) + i;
      polygon.Points[j].X = Real48FromInt(static_cast<long>(radius * std::cos(angle)));
      polygon.Points[j].Y = Real48FromInt(static_cast<long>(radius * std::sin(angle)));
      polygon.Points[j].Z = Real48FromInt(400 + (i * 37 % 50) + j);
    }
  }
  ProjectionDepth = Real48FromInt(200);
}

// CurrentMatrix as the viewer's keys compose a turn about the centroid: a frame of it redrawn
// again and again turns the object on.
inline void ComposeTurnAboutCentroid() {
  Point3 c;
  ObjectCentroid(c);
  CurrentMatrix = IdentityMatrix;
  ComposeTranslation(-c.X, -c.Y, -c.Z);
  ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
  ComposeTranslation(c.X, c.Y, c.Z);
}
