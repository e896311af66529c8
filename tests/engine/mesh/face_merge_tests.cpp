// Merging coplanar neighbouring faces into the convex polygons an object holds, and merging
// faces of hostile shapes: many repeats of one face, both ways round, a flat fan of very many
// faces round one point, many pages on one spine. Each of those would take minutes if merging
// tried every pair of faces at a point or along an edge; the limit is far above what any of them
// takes when the work grows as the faces do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/face_merge.h"
#include "engine/mesh/face_rows.h"
#include "engine/mesh/lone_growth.h"
#include "engine/mesh/merged_polygons.h"
#include "engine/mesh/point_join.h"
#include "engine/mesh/row_pass.h"
#include "model/real48.h"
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

// The points come out of a merge byte for byte: a zero with stray bits too, which no position
// gives back.
TEST(FaceMerge, PointsKeepTheirBytes) {
  for (const bool strayZero : {false, true}) {
    IndexedMesh mesh =
        MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.1, 0.3, 0}}, {{0, 1, 2}, {0, 2, 3}});
    if (strayZero) {
      mesh.Points[0].X.Bytes[4] = 0x2A;
    }
    const std::vector<Point3> before = mesh.Points;
    EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), 1u);
    ASSERT_EQ(mesh.Points.size(), before.size());
    for (size_t p = 0; p < before.size(); ++p) {
      EXPECT_EQ(std::memcmp(&mesh.Points[p], &before[p], sizeof(Point3)), 0) << p << strayZero;
    }
  }
}

Point3 PointAt(double x, double y, double z) {
  return Point3{Real48FromDouble(x), Real48FromDouble(y), Real48FromDouble(z)};
}

void AddFace(IndexedMesh& mesh, std::initializer_list<uint32_t> corners) {
  mesh.Corners.insert(mesh.Corners.end(), corners);
  mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
}

IndexedMesh Repeats(size_t copies, bool bothWays) {
  IndexedMesh mesh;
  mesh.Points = {PointAt(0, 0, 1), PointAt(1, 0, 1), PointAt(0, 1, 1)};
  for (size_t i = 0; i < copies; ++i) {
    AddFace(mesh, {0, 1, 2});
    if (bothWays) {
      AddFace(mesh, {2, 1, 0});
    }
  }
  return mesh;
}

// Faces round point 0 over nearly a whole turn, all in one plane.
IndexedMesh FlatFan(size_t faces) {
  IndexedMesh mesh;
  mesh.Points.push_back(PointAt(0, 0, 1));
  for (size_t i = 0; i <= faces; ++i) {
    const double a = 6.2 * static_cast<double>(i) / static_cast<double>(faces);
    mesh.Points.push_back(PointAt(std::cos(a), std::sin(a), 1));
  }
  for (uint32_t i = 0; i < faces; ++i) {
    AddFace(mesh, {0, i + 1, i + 2});
  }
  return mesh;
}

// Triangles on the spine from point 0 to point 1, every other one the other way round, their
// third points round the spine.
IndexedMesh Book(size_t pages) {
  IndexedMesh mesh;
  mesh.Points = {PointAt(0, 0, 0), PointAt(0, 0, 1)};
  for (uint32_t i = 0; i < pages; ++i) {
    const double a = 6.28 * i / static_cast<double>(pages);
    mesh.Points.push_back(PointAt(std::cos(a), std::sin(a), 0.5));
    AddFace(mesh, {i % 2 == 0 ? 0u : 1u, i % 2 == 0 ? 1u : 0u, i + 2});
  }
  return mesh;
}

// Sixty-five upright fins along the edge from a to b, which leave a face along b to a no
// neighbour to try across it (more than 64 go the other way), while the faces along a to b each
// have the one.
void AddFins(IndexedMesh& mesh, uint32_t a, uint32_t b, double x, double y) {
  for (int k = 0; k < 65; ++k) {
    mesh.Points.push_back(PointAt(x, y, 1 + k));
    AddFace(mesh, {a, b, static_cast<uint32_t>(mesh.Points.size() - 1)});
  }
}

// Merges that only a later pass can make, each polygon growing into one that changed after it
// last grew, while that one cannot try it back: face 0, a column, takes the square that faces 1
// and 2 made after it in the pass before; face 3, a row above them, takes the three in the same
// pass, after face 0 has grown. Together they are one rectangle.
TEST(FaceMerge, LaterPassesMergeIntoPolygonsThatChangedSince) {
  IndexedMesh mesh;
  for (const auto& p : std::vector<std::array<double, 2>>{
           {0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {2, 3}}) {
    mesh.Points.push_back(PointAt(p[0], p[1], 0));
  }
  AddFace(mesh, {0, 1, 3, 6, 5});  // [0,1] x [0,2], with the point at (1, 1) on its side
  AddFace(mesh, {1, 2, 4, 3});     // [1,2] x [0,1]
  AddFace(mesh, {3, 4, 7, 6});     // [1,2] x [1,2]
  AddFace(mesh, {5, 6, 7, 9, 8});  // [0,2] x [2,3], with the point at (1, 2) on its side
  AddFins(mesh, 1, 3, 1, 0.5);     // the square cannot try face 0,
  AddFins(mesh, 3, 6, 1, 1.5);
  AddFins(mesh, 5, 6, 0.5, 2);  // nor face 0 grown try face 3
  AddFins(mesh, 6, 7, 1.5, 2);
  EXPECT_EQ(MergeCoplanarFaces(mesh, 1e-9), 1u + 4 * 65);
  const auto faces = FacesOf(mesh);
  EXPECT_EQ(faces[0], (std::vector<uint32_t>{0, 2, 9, 8}));
}

// A torus of rings by segments quadrangles, each of two triangles, in the order of its rings: the
// quadrangles of neighbouring segments lie close to one plane, and merge in strips whose length
// the tolerance sets.
IndexedMesh Torus(uint32_t rings, uint32_t segments) {
  IndexedMesh mesh;
  for (uint32_t i = 0; i < rings; ++i) {
    const double u = 6.283185307179586 * i / rings;
    for (uint32_t j = 0; j < segments; ++j) {
      const double v = 6.283185307179586 * j / segments;
      mesh.Points.push_back(
          PointAt((4 + std::cos(v)) * std::cos(u), (4 + std::cos(v)) * std::sin(u), std::sin(v)));
    }
  }
  for (uint32_t i = 0; i < rings; ++i) {
    for (uint32_t j = 0; j < segments; ++j) {
      const uint32_t a = i * segments + j;
      const uint32_t b = (i + 1) % rings * segments + j;
      const uint32_t c = (i + 1) % rings * segments + (j + 1) % segments;
      const uint32_t d = i * segments + (j + 1) % segments;
      AddFace(mesh, {a, b, c});
      AddFace(mesh, {a, c, d});
    }
  }
  return mesh;
}

// A flat grid of rows by columns squares in the order of its rows, each of two triangles as the
// torus's are: one plane, so that a polygon grows over many rows and columns.
IndexedMesh FlatGrid(uint32_t rows, uint32_t columns) {
  IndexedMesh mesh;
  for (uint32_t i = 0; i <= rows; ++i) {
    for (uint32_t j = 0; j <= columns; ++j) {
      mesh.Points.push_back(PointAt(j, i, 0));
    }
  }
  for (uint32_t i = 0; i < rows; ++i) {
    for (uint32_t j = 0; j < columns; ++j) {
      const uint32_t a = i * (columns + 1) + j;
      const uint32_t b = a + columns + 1;
      AddFace(mesh, {a, b, b + 1});
      AddFace(mesh, {a, b + 1, a + 1});
    }
  }
  return mesh;
}

// A cylinder of rings by segments quadrangles round its axis, in the order of its rings, each of
// two triangles as the torus's are: the quadrangles along the axis lie in one plane, so that a
// polygon grows along it over many rings, the last segment's of a ring into the rings after it
// too, whose first segment the first of them grows early.
IndexedMesh Cylinder(uint32_t rings, uint32_t segments) {
  IndexedMesh mesh;
  for (uint32_t i = 0; i <= rings; ++i) {
    for (uint32_t j = 0; j < segments; ++j) {
      const double v = 6.283185307179586 * j / segments;
      mesh.Points.push_back(PointAt(std::cos(v), std::sin(v), 0.1 * i));
    }
  }
  for (uint32_t i = 0; i < rings; ++i) {
    for (uint32_t j = 0; j < segments; ++j) {
      const uint32_t a = i * segments + j;
      const uint32_t b = (i + 1) * segments + j;
      const uint32_t c = (i + 1) * segments + (j + 1) % segments;
      const uint32_t d = i * segments + (j + 1) % segments;
      AddFace(mesh, {a, b, c});
      AddFace(mesh, {a, c, d});
    }
  }
  return mesh;
}

// The faces of the mesh in another order: every seventh first, then the rest.
IndexedMesh Shuffled(const IndexedMesh& mesh) {
  IndexedMesh out;
  out.Points = mesh.Points;
  for (const size_t start : {0, 1}) {
    for (size_t f = 0; f < FaceCount(mesh); ++f) {
      if ((f % 7 == 0) == (start == 0)) {
        out.Corners.insert(out.Corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                           mesh.Corners.begin() + mesh.FaceEnds[f]);
        out.FaceEnds.push_back(static_cast<uint32_t>(out.Corners.size()));
      }
    }
  }
  return out;
}

// The merges the first pass takes from growths worked out ahead are those its own tries would
// make: worked out side by side (a torus large enough for that), or every one before the pass
// knowing no merge, when the pass finds the neighbour of many a growth's merge merged with
// another already, and the growth then no longer followed. So are those of the pass grown over
// the rows of a mesh that lies in rows: rows of polygons of two triangles, of polygons over many
// rows and columns (a flat grid), of polygons along many rows (a cylinder); a mesh in no rows is
// merged in order.
TEST(FaceMerge, EveryWayOfTheFirstPassMergesAsThePassAlone) {
  const struct {
    const char* Name;
    IndexedMesh Mesh;
    double Tolerance;
  } cases[] = {
      {"a torus of 18,000 triangles", Torus(100, 90), 1e-3},
      {"the same, merged less", Torus(100, 90), 1e-5},
      {"a sphere's triangles", ReadMeshText(SphereObj()), 0.05},
      {"a flat fan", FlatFan(500), 1e-5},
      {"a flat grid", FlatGrid(40, 60), 1e-5},
      {"a cylinder", Cylinder(60, 90), 1e-5},
      {"the torus in another order", Shuffled(Torus(100, 90)), 1e-3},
  };
  for (const auto& c : cases) {
    IndexedMesh alone = c.Mesh;
    JoinCoincidentPoints(alone);
    const size_t polygons = MergeCoplanarFaces(alone, c.Tolerance, GrowthsAhead::Never);
    EXPECT_LT(polygons, FaceCount(c.Mesh)) << c.Name;
    for (const GrowthsAhead way :
         {GrowthsAhead::AllBeforeThePass, GrowthsAhead::AsTheMachineAllows, GrowthsAhead::InRows}) {
      IndexedMesh merged = c.Mesh;
      JoinCoincidentPoints(merged);
      EXPECT_EQ(MergeCoplanarFaces(merged, c.Tolerance, way), polygons) << c.Name;
      EXPECT_EQ(merged.Corners, alone.Corners) << c.Name;
      EXPECT_EQ(merged.FaceEnds, alone.FaceEnds) << c.Name;
    }
  }
}

// What the pass in rows works with: the rows found, and whether it was made in them or left as
// it found them, as it is when the rows keep too close (the torus's polygons read the faces two
// ahead in the row before).
TEST(RowPass, TheRowsOfAGridAreGrownSideBySideOrLeftAlone) {
  struct Case {
    const char* Name;
    IndexedMesh Mesh;
    size_t Rows;  // found
    uint32_t Lag;
    bool Made;  // in the rows
  } cases[] = {
      {"a torus", Torus(100, 90), 100, RowLag, true},
      {"a torus, rows one face apart", Torus(100, 90), 100, 1, false},
      {"a flat grid", FlatGrid(40, 60), 40, RowLag, true},
      {"a cylinder", Cylinder(60, 90), 60, RowLag, true},
      {"the torus in another order", Shuffled(Torus(100, 90)), 0, RowLag, false},
  };
  for (Case& c : cases) {
    JoinCoincidentPoints(c.Mesh);
    const size_t faces = FaceCount(c.Mesh);
    std::vector<Vec3> positions;
    for (const Point3& p : c.Mesh.Points) {
      positions.push_back(VectorOf(p));
    }
    const EdgeOpposites opposites = FindEdgeOpposites(c.Mesh, std::vector<bool>(faces, true));
    const FaceRows rows = FindFaceRows(c.Mesh, opposites, 2 * RowLag, MostRows);
    ASSERT_EQ(RowCount(rows), c.Rows) << c.Name;
    for (size_t r = 0; r < c.Rows; ++r) {
      EXPECT_EQ(rows.Starts[r], r * faces / c.Rows) << c.Name;
    }
    std::vector<uint32_t> root(faces);
    for (uint32_t f = 0; f < faces; ++f) {
      root[f] = f;
    }
    LoopPool loops = LoopPoolFor(faces);
    bool merged = false;
    const MergeGround ground{&c.Mesh, positions.data(), &opposites, 1e-5};
    EXPECT_EQ(FirstPassInRows(ground, rows, 4, root, loops, merged, c.Lag), c.Made) << c.Name;
    EXPECT_EQ(merged, c.Made) << c.Name;
    if (!c.Made) {
      for (uint32_t f = 0; f < faces; ++f) {
        EXPECT_EQ(root[f], f) << c.Name;
        EXPECT_FALSE(HasLoop(loops, f)) << c.Name;
      }
      EXPECT_TRUE(loops.Corners.empty()) << c.Name;
    }
  }
}

// A face's lone growth merges the neighbours it can as though none had merged, but for those the
// flags mark merged, which it leaves to the pass.
TEST(LoneGrowth, MergesTheNeighboursAloneTheFlagsLeaveIt) {
  IndexedMesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}},
                            {{0, 1, 2}, {0, 2, 3}, {1, 4, 2}});
  std::vector<Vec3> positions;
  for (const Point3& p : mesh.Points) {
    positions.push_back(VectorOf(p));
  }
  const EdgeOpposites opposites = FindEdgeOpposites(mesh, std::vector<bool>(3, true));
  const MergeGround ground{&mesh, positions.data(), &opposites, 1e-9};
  for (const bool secondMerged : {false, true}) {
    MergeFlags flags(3);
    flags[1].store(secondMerged ? MergedByPass : 0);
    LoneRoom room;
    std::vector<uint32_t> record;
    EXPECT_EQ(RecordLoneGrowth(ground, 0, flags, room, record), secondMerged ? 2u : 3u);
    LoneGrowth growth = ReadLoneGrowth(record.data());
    EXPECT_TRUE(growth.Ends);
    ASSERT_EQ(growth.Left, secondMerged ? 1u : 2u);
    // Face 2 across face 0's edge from 1, the first with a face across, makes the quadrangle
    // 0 1 4 2; face 1 across its edge from 2 then makes the pentagon.
    const LoneMerge first = TakeLoneMerge(growth);
    EXPECT_EQ(first.Neighbour, 0u);
    EXPECT_EQ(first.Loop.Count, 4u);
    EXPECT_NEAR(first.Joined.Normal.Z, 1, 1e-12);
    if (!secondMerged) {
      EXPECT_EQ(TakeLoneMerge(growth).Loop.Count, 5u);
    }
    EXPECT_EQ(growth.Left, 0u);
  }
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FaceMerge, HostileShapesMergeInTimeThatGrowsAsTheFaces) {
  struct Case {
    const char* Name;
    IndexedMesh Mesh;
    size_t Polygons;  // after merging
  } cases[] = {
      {"400,000 repeats", Repeats(400000, false), 400000},
      {"200,000 repeats each way", Repeats(100000, true), 200000},
      {"a flat fan of 200,000", FlatFan(200000), 0},
      {"200,000 pages on one spine", Book(200000), 200000},
  };
  for (Case& c : cases) {
    size_t polygons = 0;
    const double seconds = SecondsOf([&] { polygons = MergeCoplanarFaces(c.Mesh, 1e-5); });
    EXPECT_LT(seconds, 30) << c.Name;
    if (c.Polygons > 0) {
      EXPECT_EQ(polygons, c.Polygons) << c.Name;
    } else {
      EXPECT_LT(polygons, 200000u / 10) << c.Name;  // the fan's triangles did merge
    }
  }
}

// The faces along one edge share one list of opposites: repeats both ways round take room as
// their corners do, not as their square.
TEST(EdgeOpposites, RepeatsShareTheirListsAndKeepTheirOrder) {
  const IndexedMesh mesh = Repeats(1000, true);
  const std::vector<bool> taken(FaceCount(mesh), true);
  const EdgeOpposites opposites = FindEdgeOpposites(mesh, taken);
  EXPECT_LE(opposites.ManyFaces.size(), mesh.Corners.size());
  const uint32_t* faces = nullptr;
  ASSERT_EQ(OppositeFaces(opposites, 0, faces), 1000u);  // face 0's edge from 0 to 1
  for (uint32_t k = 0; k < 1000; ++k) {
    EXPECT_EQ(faces[k], 2 * k + 1);
  }
  ASSERT_EQ(OppositeFaces(opposites, 3, faces), 1000u);  // face 1's edge from 2 to 1
  EXPECT_EQ(faces[0], 0u);
  EXPECT_EQ(faces[999], 1998u);
}

}  // namespace
