#include "support/sample_objects.h"

#include <cstdint>

#include "model/object_codec.h"

Object3D SampleCube(double z, int tag) {
  // Corners of the unit cube by face, each face a closed loop.
  static const int faces[6][4][3] = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
      {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
      {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}};
  Object3D cube;
  cube.PolygonCount = 6;
  for (int i = 0; i < 6; ++i) {
    cube.Polygons[i].PointCount = 4;
    for (int j = 0; j < 4; ++j) {
      Point3& p = cube.Polygons[i].Points[j];
      p.X = Real48FromInt(faces[i][j][0] * 100 + tag);
      p.Y = Real48FromInt(faces[i][j][1] * 100);
      p.Z = Real48FromText(std::to_string(z + faces[i][j][2] * 100));
    }
  }
  return cube;
}

std::string ObjectFileBytes(const Object3D& object) {
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
