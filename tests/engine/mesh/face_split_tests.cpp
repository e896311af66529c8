// Faces of more corners than a polygon holds: flat convex ones split, others refused.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/mesh/face_split.h"
#include "support/model_fixtures.h"

namespace {

// A regular polygon of n corners round the origin, at height z of its k-th corner (flat when
// lift is 0).
IndexedMesh RoundFace(int n, double lift) {
  std::vector<std::array<double, 3>> points;
  std::vector<uint32_t> face;
  for (int k = 0; k < n; ++k) {
    points.push_back({std::cos(2 * M_PI * k / n), std::sin(2 * M_PI * k / n), k == 3 ? lift : 0});
    face.push_back(static_cast<uint32_t>(k));
  }
  IndexedMesh mesh = MeshOf(points, {{0, 1, 2}, face});
  mesh.FaceLines = {4, 7};
  return mesh;
}

TEST(FaceSplit, AFlatConvexFaceIsFannedIntoEvenPieces) {
  IndexedMesh mesh = RoundFace(24, 0);
  size_t split = 0;
  std::string reason;
  ASSERT_TRUE(SplitLargeFaces(mesh, 1e-9, split, reason)) << reason;
  EXPECT_EQ(split, 1u);
  // 22 triangles in pieces of at most 9: three, of 8, 7 and 7, each from corner 0.
  const auto faces = FacesOf(mesh);
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces[0], (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(faces[1].size(), 10u);
  EXPECT_EQ(faces[2].size(), 9u);
  EXPECT_EQ(faces[3].size(), 9u);
  EXPECT_EQ(faces[3].front(), 0u);
  EXPECT_EQ(faces[3].back(), 0u + 23);
  EXPECT_EQ(mesh.FaceLines, (std::vector<uint32_t>{4, 7, 7, 7}));
}

TEST(FaceSplit, FacesThatFitOrAreNotFlatAreLeftOrRefused) {
  IndexedMesh fits = RoundFace(11, 0.5);
  size_t split = 0;
  std::string reason;
  ASSERT_TRUE(SplitLargeFaces(fits, 1e-9, split, reason));
  EXPECT_EQ(split, 0u);
  EXPECT_EQ(FaceCount(fits), 2u);
  IndexedMesh bent = RoundFace(12, 0.5);
  EXPECT_FALSE(SplitLargeFaces(bent, 1e-9, split, reason));
  EXPECT_EQ(reason,
            "face 2 (line 7) has 12 points and is not flat and convex; a polygon holds at most "
            "11, and only a flat convex face is split.");
}

}  // namespace
