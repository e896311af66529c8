// How far a simplified mesh strays from the model: the farthest point from its faces.
#include <gtest/gtest.h>

#include "engine/reduction/mesh_deviation.h"
#include "support/model_fixtures.h"

namespace {

TEST(MeshDeviation, TheFarthestPointFromTheFaces) {
  const IndexedMesh square = MeshOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {{0, 1, 2, 3}});
  const struct {
    const char* Name;
    IndexedMesh From;
    double Deviation;
  } cases[] = {
      {"itself", square, 0},
      {"a point above it", MeshOf({{1, 1, 0}, {1, 1, 3}, {2, 2, 0}}, {{0, 1, 2}}), 3},
      {"a point beside it, to its nearest corner", MeshOf({{5, 6, 0}}, {{0}}), 5},
      {"a point no face uses", MeshOf({{0, 0, 0}, {0, 0, 9}}, {{0}}), 0},
      {"the cube's corners from the square", CubeMesh(1, 1, 1, 1), 2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LargestDeviation(c.From, square), c.Deviation, 1e-12) << c.Name;
  }
  // Nothing of three corners to stray from.
  EXPECT_EQ(LargestDeviation(square, MeshOf({{0, 0, 0}, {1, 1, 1}}, {{0, 1}})), 0);
}

}  // namespace
