/*
 * Puts the program's global object, settings and matrix into a known state for a test.
 */
#include "support/program_fixture.h"

#include "geometry/matrix.h"
#include "model/program_state.h"

void ResetProgramState() {
  TheObject = Object3D{};
  InitDefaults();
  ProjectionDepth = Real48{};
  CurrentMatrix = IdentityMatrix;
}

// Slots past the new count keep their old points.
void SetPolygon(int number, std::initializer_list<Point3> points) {
  Polygon& polygon = TheObject.Polygons[number - 1];
  polygon.PointCount = static_cast<uint16_t>(points.size());
  int j = 0;
  for (const Point3& point : points) {
    polygon.Points[j++] = point;
  }
}
