// Merging coplanar neighbouring faces into the convex polygons an object holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mesh/face_merge.h"
#include "engine/mesh/point_join.h"
#include "support/model_fixtures.h"

namespace {

TEST(FaceMerge, OnlyCoplanarConvexNeighboursFacingAlikeAreMerged) {
  const struct {
    const char* Name;
    IndexedMesh Mesh;
    size_t Polygons;
  } cases[] = {
      {"a square of two",
       MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}), 1},
      {"folded", MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2}, {0, 2, 3}}), 2},
      {"a dart, not convex",
       MeshOf({{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 1, 0}}, {{0, 1, 3}, {3, 1, 2}}), 2},
      {"wound apart", MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 3, 2}}),
       2},
      {"the triangulated cube", ReadMeshText(CubeObj()), 6},
      {"a sphere's triangles", ReadMeshText(SphereObj()), 320},
  };
  for (const auto& c : cases) {
    IndexedMesh mesh = c.Mesh;
    JoinCoincidentPoints(mesh);
    EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), c.Polygons) << c.Name;
    EXPECT_EQ(FaceCount(mesh), c.Polygons) << c.Name;
  }
}

// The merged polygon takes its first face's place and line, corners on a straight side left
// out; the faces after it keep theirs.
TEST(FaceMerge, AMergedPolygonTakesItsFirstFacesPlaceAndLine) {
  IndexedMesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {5, 5, 5}},
                            {{0, 1, 4}, {0, 4, 5}, {1, 2, 3}, {1, 3, 4}});
  mesh.FaceLines = {10, 20, 30, 40};
  EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), 2u);
  const auto faces = FacesOf(mesh);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].size(), 4u);  // the rectangle 0 2 3 4, the middle of its side dropped
  EXPECT_EQ(std::count(faces[0].begin(), faces[0].end(), 1u), 0);
  EXPECT_EQ(faces[1], (std::vector<uint32_t>{0, 4, 5}));
  EXPECT_EQ(mesh.FaceLines, (std::vector<uint32_t>{10, 20}));
}

}  // namespace
