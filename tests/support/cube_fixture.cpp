/*
 * Builds a cube from a centre and half an edge, and makes an object the program's current one,
 * with the state that depends on it brought into line.
 */
#include "support/cube_fixture.h"

#include "geometry/centroid.h"
#include "geometry/depth_order.h"
#include "model/program_state.h"

namespace {

// Corner signs of each face, in order round its edge.
constexpr int Faces[6][4][3] = {
    {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}},
    {{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}},
    {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}},
    {{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}},
    {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
};

}  // namespace

Object3D MakeCube(const CubeSpec& spec) {
  Object3D cube;
  cube.PolygonCount = 6;
  for (int f = 0; f < 6; ++f) {
    Polygon& face = cube.Polygons[f];
    face.PointCount = 4;
    for (int p = 0; p < 4; ++p) {
      const int* sign = Faces[f][p];
      // Each corner is the centre plus or minus Half: with centre (0, 0, 200) and Half 80, the
      // first is (-80, -80, 120).
      face.Points[p] = {Real48FromInt(spec.CenterX + sign[0] * spec.Half),
                        Real48FromInt(spec.CenterY + sign[1] * spec.Half),
                        Real48FromInt(spec.CenterZ + sign[2] * spec.Half)};
    }
  }
  return cube;
}

void LoadFixture(const Object3D& object) {
  TheObject = object;
  ObjectLoaded = true;
  // The object must be in place before this and the centroid, which is taken from the program's
  // state. A cube centred at Z 200 gets a projection depth of 100.
  ResetDepthOrder();
  Point3 c;
  ObjectCentroid(c);
  ProjectionDepth = c.Z / Real48FromInt(2);
}
