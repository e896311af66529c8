/*
 * Makes cubes as object records and converts objects to and from the bytes of an object file,
 * through the program's own codec.
 */
#include "support/sample_objects.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/object_codec.h"
#include "support/files.h"

namespace {

// Corner signs of each face, in order round its edge.
constexpr int Faces[6][4][3] = {
    {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}},
    {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
    {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}},
    {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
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
      // Each sign moves half a side from the centre. With centre Z 200 and half 50, the front face
      // lies at 150 and the back at 250.
      face.Points[p] = {Real48FromInt(spec.CenterX + sign[0] * spec.Half),
                        Real48FromInt(spec.CenterY + sign[1] * spec.Half),
                        Real48FromInt(spec.CenterZ + sign[2] * spec.Half)};
    }
  }
  return cube;
}

Object3D SampleCube(long z, int tag) {
  // The centre is 50 in from the low corner on each axis: z = 100 and tag 3 give X 3 to 103, Y 0
  // to 100 and Z 100 to 200.
  return MakeCube({tag + 50, 50, z + 50, 50});
}

std::string ObjectFileBytes(const Object3D& object) {
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  // The length is passed explicitly because the bytes may contain zeros, which would end a C
  // string early.
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

Object3D ReadObject(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  Object3D object;
  // EXPECT_EQ records the failure but does not stop, so the size is tested again before decoding;
  // a file of another size returns an object that was never filled from it.
  EXPECT_EQ(bytes.size(), static_cast<size_t>(ObjectFileSize)) << path;
  if (bytes.size() == static_cast<size_t>(ObjectFileSize)) {
    DecodeObject(reinterpret_cast<const uint8_t*>(bytes.data()), object);
  }
  return object;
}
