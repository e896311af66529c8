// The faces across each edge: neighbours wound alike, none at a border, several where more than
// two faces meet at an edge.
#include <gtest/gtest.h>

#include "engine/mesh/edge_opposites.h"
#include "support/model_fixtures.h"

namespace {

// The faces opposite the corner of the face.
std::vector<uint32_t> Across(const IndexedMesh& mesh, const EdgeOpposites& found, size_t face,
                             size_t corner) {
  const uint32_t c = static_cast<uint32_t>(FaceBegin(mesh, face) + corner);
  if (found.Face[c] == NoOpposite) {
    return {};
  }
  if (found.Face[c] != ManyOpposites) {
    return {found.Face[c]};
  }
  const uint32_t* faces = nullptr;
  const size_t count = OppositeFaces(found, c, faces);
  return std::vector<uint32_t>(faces, faces + count);
}

TEST(EdgeOpposites, NeighboursBordersAndSeveralFacesOnAnEdge) {
  // A square of two triangles (0 1 2, 0 2 3), a fin (2 0 4) and a second fin (2 0 5) on its
  // diagonal, and a triangle on the 1 2 side wound the same way as the first (1 2 5).
  const IndexedMesh mesh =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}},
             {{0, 1, 2}, {0, 2, 3}, {2, 0, 4}, {2, 0, 5}, {1, 2, 5}});
  const EdgeOpposites found = FindEdgeOpposites(mesh, std::vector<bool>(5, true));
  // Face 1 goes 0 -> 2, the others along the diagonal 2 -> 0: face 0, and the fins.
  EXPECT_EQ(Across(mesh, found, 1, 0), (std::vector<uint32_t>{0, 2, 3}));
  EXPECT_EQ(Across(mesh, found, 0, 2), (std::vector<uint32_t>{1}));
  EXPECT_EQ(Across(mesh, found, 0, 0), std::vector<uint32_t>{});  // the border 0 -> 1
  // 1 -> 2 in both face 0 and face 4: wound alike, they are not each other's opposites.
  EXPECT_EQ(Across(mesh, found, 0, 1), std::vector<uint32_t>{});
}

TEST(EdgeOpposites, FacesNotTakenAreLeftOut) {
  const IndexedMesh mesh =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
  const EdgeOpposites found = FindEdgeOpposites(mesh, {true, false});
  for (size_t corner = 0; corner < 3; ++corner) {
    EXPECT_EQ(Across(mesh, found, 0, corner), std::vector<uint32_t>{}) << corner;
    EXPECT_EQ(Across(mesh, found, 1, corner), std::vector<uint32_t>{}) << corner;
  }
}

// Found in runs of points side by side, the lists of several faces numbered as one run numbers
// them: the fins' edge is listed both ways round, at two points that fall in different runs.
TEST(EdgeOpposites, RunsOfPointsFindWhatOneRunFinds) {
  const IndexedMesh mesh =
      MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}},
             {{0, 1, 2}, {0, 2, 3}, {2, 0, 4}, {2, 0, 5}, {1, 2, 5}, {0, 2, 1}, {0, 2, 4}});
  const std::vector<bool> taken(FaceCount(mesh), true);
  const EdgeOpposites whole = FindEdgeOpposites(mesh, taken, 1);
  ASSERT_GE(whole.ManyStarts.size(), 3u);  // two lists at least, and the end
  for (const size_t count : {2, 3, 6}) {
    const EdgeOpposites runs = FindEdgeOpposites(mesh, taken, count);
    EXPECT_EQ(runs.Face, whole.Face) << count;
    EXPECT_EQ(runs.ManyStarts, whole.ManyStarts) << count;
    EXPECT_EQ(runs.ManyFaces, whole.ManyFaces) << count;
  }
}

// A strip of triangles two points high over several blocks of faces, each face's first corner on
// the lower row, with fins along a diagonal of every fifth square and every seventh face left
// out, its points numbered along the rows or scattered over the faces: however the points are
// shared into runs (scattered ones into fewer and longer runs), the opposites are those that one
// run finds.
TEST(EdgeOpposites, BlocksOfFacesInRunsOfPointsFindWhatOneRunFinds) {
  constexpr uint32_t Long = 1601;  // points a row
  constexpr uint32_t Points = 2 * Long;
  for (const uint32_t stride : {1u, 7919u}) {
    const auto number = [stride](uint32_t x, uint32_t y) {
      return (y * Long + x) * stride % Points;
    };
    std::vector<std::array<double, 3>> at(Points);
    for (uint32_t x = 0; x < Long; ++x) {
      at[number(x, 0)] = {double(x), 0, 0};
      at[number(x, 1)] = {double(x), 1, 0};
    }
    std::vector<std::vector<uint32_t>> faces;
    for (uint32_t x = 0; x + 1 < Long; ++x) {
      const uint32_t a = number(x, 0);
      const uint32_t c = number(x + 1, 1);
      faces.push_back({a, number(x + 1, 0), c});
      faces.push_back({a, c, number(x, 1)});
      if (x % 5 == 0) {
        faces.push_back({number((x + 2) % Long, 0), c, a});
      }
    }
    const IndexedMesh mesh = MeshOf(at, faces);
    ASSERT_GT(FaceCount(mesh), 3000u);
    std::vector<bool> taken(FaceCount(mesh));
    for (size_t f = 0; f < taken.size(); ++f) {
      taken[f] = f % 7 != 0;
    }
    const EdgeOpposites whole = FindEdgeOpposites(mesh, taken, 1);
    ASSERT_GT(whole.ManyStarts.size(), 100u) << stride;
    for (const size_t count : {2, 5, 16, 64}) {
      const EdgeOpposites runs = FindEdgeOpposites(mesh, taken, count);
      EXPECT_EQ(runs.Face, whole.Face) << stride << " " << count;
      EXPECT_EQ(runs.ManyStarts, whole.ManyStarts) << stride << " " << count;
      EXPECT_EQ(runs.ManyFaces, whole.ManyFaces) << stride << " " << count;
    }
  }
}

}  // namespace
