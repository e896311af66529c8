// Joining the points of a mesh that coincide, as the import and the exports do.
#include <gtest/gtest.h>

#include "engine/mesh/point_join.h"
#include "support/model_fixtures.h"

namespace {

// STL repeats every corner: the cube's 36 become its 8, and the faces keep their shape.
TEST(PointJoin, RepeatedCornersBecomeOnePointEach) {
  IndexedMesh mesh = ReadMeshText(CubeTextStl());
  const IndexedMesh before = mesh;
  const JoinCounts counts = JoinCoincidentPoints(mesh);
  EXPECT_EQ(counts.Before, 36u);
  EXPECT_EQ(counts.After, 8u);
  ASSERT_EQ(mesh.Points.size(), 8u);
  ASSERT_EQ(mesh.Corners.size(), before.Corners.size());
  for (size_t c = 0; c < mesh.Corners.size(); ++c) {
    const Point3& now = mesh.Points[mesh.Corners[c]];
    const Point3& was = before.Points[before.Corners[c]];
    EXPECT_EQ(Real48ToDouble(now.X), Real48ToDouble(was.X));
    EXPECT_EQ(Real48ToDouble(now.Y), Real48ToDouble(was.Y));
    EXPECT_EQ(Real48ToDouble(now.Z), Real48ToDouble(was.Z));
  }
  EXPECT_EQ(mesh.FaceEnds, before.FaceEnds);
}

// Numbered in the order the corners first use them; a point no face uses is dropped, and a
// zero with stray bits is any other zero.
TEST(PointJoin, NumbersInTheOrderFirstUsedAndDropsUnused) {
  IndexedMesh mesh =
      MeshOf({{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{3, 4, 2}, {2, 1, 3}, {}});
  mesh.Points[4].X.Bytes[3] = 0x55;  // exponent 0: still zero
  const JoinCounts counts = JoinCoincidentPoints(mesh);
  EXPECT_EQ(counts.Before, 5u);
  EXPECT_EQ(counts.After, 3u);
  EXPECT_EQ(FacesOf(mesh), (std::vector<std::vector<uint32_t>>{{0, 1, 2}, {2, 1, 0}, {}}));
  EXPECT_EQ(Real48ToDouble(mesh.Points[0].Y), 1);
  EXPECT_EQ(Real48ToDouble(mesh.Points[2].X), 1);
}

// A point over the range keeps its mark under its new number.
TEST(PointJoin, OverRangeMarksFollowTheirPoints) {
  IndexedMesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {{2, 3, 1}});
  mesh.OverRange = {2};
  JoinCoincidentPoints(mesh);
  EXPECT_EQ(FacesOf(mesh), (std::vector<std::vector<uint32_t>>{{0, 1, 1}}));
  EXPECT_EQ(mesh.OverRange, (std::vector<uint32_t>{0}));
}

}  // namespace
