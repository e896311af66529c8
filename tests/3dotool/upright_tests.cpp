// A model stands upright in the viewer (+Y up) whatever its format's convention: STL, 3MF and
// AMF are Z-up, the others Y-up, and --up names another.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

// A post one unit square and four high along the axis `tall` (0 x, 1 y, 2 z), as text STL.
std::string PostStl(int tall) {
  std::string stl = "solid post\n";
  // Each side of the box, as two triangles: its corners vary along the other two axes.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      double corner[4][3];
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const int round[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k) {
        corner[k][axis] = side;
        corner[k][u] = round[k][0];
        corner[k][v] = round[k][1];
        for (double& c : corner[k]) {
          c = &c == &corner[k][tall] ? 4 * c : c;
        }
      }
      for (const int* triangle : {(const int[]){0, 1, 2}, (const int[]){0, 2, 3}}) {
        stl += "facet normal 0 0 0\nouter loop\n";
        for (int k = 0; k < 3; ++k) {
          const double* p = corner[triangle[k]];
          stl += "vertex " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " +
                 std::to_string(p[2]) + "\n";
        }
        stl += "endloop\nendfacet\n";
      }
    }
  }
  return stl + "endsolid\n";
}

// The object's extent along each axis.
std::array<double, 3> Extents(const Object3D& o) {
  std::array<double, 3> low = {1e9, 1e9, 1e9}, high = {-1e9, -1e9, -1e9};
  for (int i = 0; i < UsedPolygonCount(o); ++i) {
    for (int j = 0; j < UsedPointCount(o.Polygons[i]); ++j) {
      const Point3& p = o.Polygons[i].Points[j];
      const double xyz[3] = {Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z)};
      for (int a = 0; a < 3; ++a) {
        low[a] = std::min(low[a], xyz[a]);
        high[a] = std::max(high[a], xyz[a]);
      }
    }
  }
  return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

TEST(Upright, AModelStandsUpByItsFormatOrByUp) {
  const struct {
    int Tall;
    std::vector<std::string> Options;
    int Up;  // the axis the post stands along once imported
  } cases[] = {
      {2, {}, 1},             // STL is Z-up
      {1, {"--up", "y"}, 1},  // unless told
      {0, {"--up", "x"}, 1},
      {0, {"--up", "-x"}, 1},
      {2, {"--up", "-z"}, 1},
      {1, {"--up", "-y"}, 1},
      {1, {}, 2},  // a Y-up STL lies down as an STL would
  };
  for (const auto& c : cases) {
    const std::string dir = MakeTempDir();
    const RunResult run = ImportModel(dir, "post.stl", PostStl(c.Tall), c.Options);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::array<double, 3> e = Extents(ReadObject(dir + "/out.3do"));
    EXPECT_DOUBLE_EQ(e[c.Up], 4) << c.Tall << " " << run.Err;
  }
  const std::string dir = MakeTempDir();
  EXPECT_EQ(ImportModel(dir, "post.stl", PostStl(2), {"--up", "w"}).Status, 2);
}

}  // namespace
