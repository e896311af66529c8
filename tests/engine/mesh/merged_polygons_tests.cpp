// The mesh made again after its faces merge, in meshes of many times the faces and points that
// one thread takes at a time: the polygons gathered in the faces' order, each in its first
// face's place and line, and the points given back to the byte.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/mesh/face_merge.h"
#include "model/real48.h"
#include "support/model_fixtures.h"

namespace {

Point3 PointAt(double x, double y, double z) {
  return Point3{Real48FromDouble(x), Real48FromDouble(y), Real48FromDouble(z)};
}

void AddFace(IndexedMesh& mesh, std::initializer_list<uint32_t> corners, uint32_t line) {
  mesh.Corners.insert(mesh.Corners.end(), corners);
  mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  mesh.FaceLines.push_back(line);
}

// Squares apart from one another, each of two triangles that merge into it; after every third
// square, a triangle that merges with nothing and one that takes no part (a point twice).
TEST(MergedPolygons, GatheredInTheFacesOrderOverManyRuns) {
  constexpr uint32_t squares = 30000;
  IndexedMesh mesh;
  std::vector<std::vector<uint32_t>> expected;
  std::vector<uint32_t> lines;
  for (uint32_t i = 0; i < squares; ++i) {
    const uint32_t a = static_cast<uint32_t>(mesh.Points.size());
    const double x = 3.0 * (i % 100);
    const double y = 3.0 * (i / 100);
    for (const auto& p : {std::array<double, 2>{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      mesh.Points.push_back(PointAt(x + p[0], y + p[1], i % 7));
    }
    AddFace(mesh, {a, a + 1, a + 2}, 10 * i + 1);
    AddFace(mesh, {a, a + 2, a + 3}, 10 * i + 2);
    expected.push_back({a, a + 1, a + 2, a + 3});
    lines.push_back(10 * i + 1);
    if (i % 3 == 2) {
      mesh.Points.push_back(PointAt(x + 2, y, i % 7 + 0.5));  // out of the square's plane
      AddFace(mesh, {a + 1, a + 4, a + 2}, 10 * i + 3);
      AddFace(mesh, {a, a + 4, a}, 10 * i + 4);
      expected.push_back({a + 1, a + 4, a + 2});
      expected.push_back({a, a + 4, a});
      lines.push_back(10 * i + 3);
      lines.push_back(10 * i + 4);
    }
  }
  EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), expected.size());
  EXPECT_EQ(FacesOf(mesh), expected);
  EXPECT_EQ(mesh.FaceLines, lines);
}

// The points come back to the byte wherever a zero with stray bits lies, which no position gives
// back: when it is in a later run, those before it were held as positions meanwhile.
TEST(MergedPolygons, PointsComeBackToTheByteWhereverAStrayZeroLies) {
  constexpr size_t none = 0xFFFFFFFF;
  for (const size_t stray : {none, size_t{0}, size_t{40000}, size_t{49999}}) {
    IndexedMesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    for (size_t p = 4; p < 50000; ++p) {
      mesh.Points.push_back(PointAt(static_cast<double>(p), -0.5 * p, 0.25 * p));
    }
    if (stray != none) {
      mesh.Points[stray].Y = Real48{};
      mesh.Points[stray].Y.Bytes[3] = 0x2A;
    }
    const std::vector<Point3> before = mesh.Points;
    EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), 1u) << stray;
    ASSERT_EQ(mesh.Points.size(), before.size());
    for (size_t p = 0; p < before.size(); ++p) {
      ASSERT_EQ(std::memcmp(&mesh.Points[p], &before[p], sizeof(Point3)), 0) << p << " " << stray;
    }
  }
}

}  // namespace
