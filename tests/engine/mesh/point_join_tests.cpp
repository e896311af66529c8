// Joining the points of a mesh that coincide, as the import and the exports do.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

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

// Points of distinct values take the numbers of their first use, their bytes and over-range
// marks with them: when few move, when most do, and when one is used by no face.
TEST(PointJoin, DistinctPointsTakeTheNumbersOfTheirFirstUse) {
  const struct {
    std::vector<std::vector<uint32_t>> Faces;
    std::vector<uint32_t> Over;
    std::vector<uint32_t> Order;  // the point each new number takes
    std::vector<uint32_t> OverAfter;
  } cases[] = {
      {{{0, 1, 2}, {3, 4, 5}, {7, 6, 0}}, {6}, {0, 1, 2, 3, 4, 5, 7, 6}, {7}},
      {{{7, 6, 5}, {4, 3, 2}, {1, 0, 7}}, {0, 6}, {7, 6, 5, 4, 3, 2, 1, 0}, {1, 7}},
      {{{7, 5, 0}, {0, 5, 1}, {2, 4, 6}}, {3, 5}, {7, 5, 0, 1, 2, 4, 6}, {1}},
  };
  for (const auto& c : cases) {
    std::vector<std::array<double, 3>> values;
    for (int p = 0; p < 8; ++p) {
      values.push_back({0.5 * p, -1.0 * p, 2.0});
    }
    IndexedMesh mesh = MeshOf(values, c.Faces);
    mesh.OverRange = c.Over;
    const IndexedMesh before = mesh;
    const JoinCounts counts = JoinCoincidentPoints(mesh);
    EXPECT_EQ(counts.Before, 8u);
    ASSERT_EQ(counts.After, c.Order.size());
    ASSERT_EQ(mesh.Points.size(), c.Order.size());
    for (size_t i = 0; i < c.Order.size(); ++i) {
      EXPECT_EQ(std::memcmp(&mesh.Points[i], &before.Points[c.Order[i]], sizeof(Point3)), 0) << i;
    }
    for (size_t k = 0; k < mesh.Corners.size(); ++k) {
      EXPECT_EQ(c.Order[mesh.Corners[k]], before.Corners[k]) << k;
    }
    EXPECT_EQ(mesh.OverRange, c.OverAfter);
  }
}

// Reads `count` corners of `distinct` values, repeated in no order, once joined as they come and
// once joined after, and expects the two meshes the same.
void JoinWhileReadingAndAfter(int count, int distinct) {
  std::vector<Point3> read;
  std::vector<bool> over;
  for (int i = 0; i < count; ++i) {
    const int value = static_cast<int>((i * 7919LL) % distinct);  // repeats, in no order
    Point3 p{Real48FromDouble(value % 3 == 0 ? 0 : value), Real48FromDouble(value / 10),
             Real48FromDouble(-value)};
    if (value % 3 == 0 && i % 2 == 1) {
      p.X.Bytes[2] = 0x11;  // still zero
    }
    read.push_back(p);
    over.push_back(value % 50 == 7 && i % 3 == 0);
  }
  IndexedMesh after;
  IndexedMesh joined;
  PointTable table;
  for (size_t i = 0; i < read.size(); ++i) {
    if (over[i]) {
      after.OverRange.push_back(static_cast<uint32_t>(after.Points.size()));
    }
    after.Corners.push_back(static_cast<uint32_t>(after.Points.size()));
    after.Points.push_back(read[i]);
    AddJoinedCorner(joined, table, read[i], over[i]);
  }
  after.FaceEnds = joined.FaceEnds = {static_cast<uint32_t>(read.size())};
  const JoinCounts afterCounts = JoinCoincidentPoints(after);
  const JoinCounts joinedCounts = JoinCoincidentPoints(joined);
  EXPECT_EQ(joinedCounts.Before, afterCounts.Before);
  EXPECT_EQ(joinedCounts.After, afterCounts.After);
  EXPECT_EQ(joined.Corners, after.Corners);
  EXPECT_EQ(joined.OverRange, after.OverRange);
  ASSERT_EQ(joined.Points.size(), after.Points.size());
  for (size_t p = 0; p < after.Points.size(); ++p) {
    EXPECT_EQ(std::memcmp(&joined.Points[p], &after.Points[p], sizeof(Point3)), 0) << p;
  }
}

// Joining as the points are read gives the mesh that joining after gives, to the byte: the
// first of each value kept (a zero with stray bits being any zero), over-range marks and all,
// and enough points that the table grows several times, in a small mesh and a large one.
TEST(PointJoin, JoiningWhileReadingIsJoiningAfter) {
  JoinWhileReadingAndAfter(3000, 701);
  JoinWhileReadingAndAfter(90000, 22501);
}

}  // namespace
