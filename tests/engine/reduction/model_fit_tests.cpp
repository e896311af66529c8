// Fitting a model into an object: coplanar neighbours merged, faces of too many points split,
// --reduce, and the refusal at face 31 without reading the rest with --no-merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/reading/model_reader.h"
#include "support/example_objects.h"
#include "support/model_fixtures.h"
#include "support/tool_run.h"

namespace {

struct Box {
  double Low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
  double High[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

Box BoxOf(const Object3D& o) {
  Box box;
  for (int i = 0; i < UsedPolygonCount(o); ++i) {
    for (int j = 0; j < UsedPointCount(o.Polygons[i]); ++j) {
      const Point3& p = o.Polygons[i].Points[j];
      const double v[3] = {Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z)};
      for (int a = 0; a < 3; ++a) {
        box.Low[a] = std::min(box.Low[a], v[a]);
        box.High[a] = std::max(box.High[a], v[a]);
      }
    }
  }
  return box;
}

// Four thin cambered blades round a square hub, the hub's axis along z: 270 faces, few of them
// coplanar.
std::string PropellerObj() {
  std::string points;
  std::string faces;
  int count = 0;
  const auto point = [&](double x, double y, double z) {
    points += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
    return ++count;
  };
  const auto face = [&](std::vector<int> corners) {
    faces += "f";
    for (int c : corners) {
      faces += " " + std::to_string(c);
    }
    faces += "\n";
  };
  const auto box = [&](double x0, double x1, double y0, double y1, double z0, double z1) {
    int c[8];
    for (int i = 0; i < 8; ++i) {
      c[i] = point(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    }
    const int sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& side : sides) {
      face({c[side[0]], c[side[1]], c[side[2]], c[side[3]]});
    }
  };
  box(-0.3, 0.3, -0.3, 0.3, -0.15, 0.15);
  constexpr int Steps = 8;
  for (int blade = 0; blade < 4; ++blade) {
    const double turn = blade * M_PI / 2;
    // Corners across the blade (lower and upper edge of each side) at each step out.
    std::vector<std::vector<int>> at;
    for (int i = 0; i <= Steps; ++i) {
      const double r = 0.3 + 1.7 * i / Steps;
      const double lift = 0.15 * std::sin(M_PI * i / Steps);
      std::vector<int> ring;
      for (int k = 0; k < 4; ++k) {
        const double across = k == 0 || k == 3 ? -0.25 : 0.25;
        const double z = lift + (k < 2 ? -0.05 : 0.05) + 0.1 * across * i / Steps;
        ring.push_back(point(r * std::cos(turn) - across * std::sin(turn),
                             r * std::sin(turn) + across * std::cos(turn), z));
      }
      at.push_back(ring);
    }
    for (int i = 0; i < Steps; ++i) {
      for (int k = 0; k < 4; ++k) {
        const int a = at[i][k], b = at[i + 1][k], c = at[i + 1][(k + 1) % 4],
                  d = at[i][(k + 1) % 4];
        face({a, d, c});
        face({a, c, b});
      }
    }
    face({at[Steps][0], at[Steps][1], at[Steps][2]});
    face({at[Steps][0], at[Steps][2], at[Steps][3]});
  }
  return points + faces;
}

// Whether the point (x, y) lies in some polygon of the object seen along z.
bool CoversAlongZ(const Object3D& o, double x, double y) {
  for (int i = 0; i < UsedPolygonCount(o); ++i) {
    const Polygon& polygon = o.Polygons[i];
    const int n = UsedPointCount(polygon);
    int turns = 0;
    for (int j = 0; j < n; ++j) {
      const Point3& a = polygon.Points[j];
      const Point3& b = polygon.Points[(j + 1) % n];
      const double ax = Real48ToDouble(a.X) - x, ay = Real48ToDouble(a.Y) - y;
      const double bx = Real48ToDouble(b.X) - x, by = Real48ToDouble(b.Y) - y;
      const double cross = ax * by - ay * bx;
      turns += cross > 0 ? 1 : cross < 0 ? -1 : 0;
    }
    if (n >= 3 && (turns == n || turns == -n)) {
      return true;
    }
  }
  return false;
}

// The icosahedron's triangles have no coplanar neighbours; the house, exported as triangles,
// comes back with its flat walls, gables and roofs whole, as the object it was.
TEST(ModelFit, OnlyCoplanarNeighboursAreMerged) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  const RunResult icosa =
      ImportModel(dir, {top + "/examples/sources/icosa.obj", std::nullopt, {}, "i.3do"});
  ASSERT_EQ(icosa.Status, 0) << icosa.Err;
  EXPECT_EQ(ReadObject(dir + "/i.3do").PolygonCount, 20);
  ASSERT_EQ(RunTool(dir, {"export", top + "/examples/house.3do", "house.stl"}).Status, 0);
  const RunResult house = ImportModel(dir, {"house.stl", std::nullopt, {}, "house.3do"});
  ASSERT_EQ(house.Status, 0) << house.Err;
  EXPECT_NE(house.Err.find("20 faces -> 9 polygons"), std::string::npos) << house.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/house.3do"), ReadFileBytes(top + "/examples/house.3do"));
  const RunResult kept = ImportModel(dir, {"house.stl", std::nullopt, {"--no-merge"}, "kept.3do"});
  ASSERT_EQ(kept.Status, 0) << kept.Err;
  EXPECT_EQ(ReadObject(dir + "/kept.3do").PolygonCount, 20);
}

// A flat convex 20-gon is split into even convex pieces of at most 11 points; a bent 12-gon is
// refused with its number and line.
TEST(ModelFit, FlatConvexFacesOfTooManyPointsAreSplit) {
  std::string ring;
  std::string face = "f";
  std::string bent = "f";
  for (int i = 0; i < 20; ++i) {
    const double angle = 2 * M_PI * i / 20;
    ring += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " 3\n";
    face += " " + std::to_string(i + 1);
  }
  for (int i = 0; i < 12; ++i) {
    const double angle = 2 * M_PI * i / 12;
    ring += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " " +
            (i % 2 ? "4" : "5") + "\n";
    bent += " " + std::to_string(21 + i);
  }
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "ring.obj", ring + face + "\n");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("split 1 face of more than 11 points into convex pieces: 2 polygons"),
            std::string::npos)
      << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  ASSERT_EQ(o.PolygonCount, 2);
  EXPECT_EQ(o.Polygons[0].PointCount + o.Polygons[1].PointCount, 22);  // the fan's seam twice
  EXPECT_LE(std::max(o.Polygons[0].PointCount, o.Polygons[1].PointCount), 11);
  const RunResult refused = ImportModel(dir, "bent.obj", ring + face + "\n" + bent + "\n");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("face 2 (line 34) has 12 points and is not flat and convex"),
            std::string::npos)
      << refused.Err;
}

// 320 triangles of a sphere: refused with both counts and --reduce named, and with --reduce
// at most 30 polygons of the sphere's own points whose box is within 5% of the sphere's.
TEST(ModelFit, ReduceSimplifiesASphereUntilItFits) {
  const std::string dir = MakeTempDir();
  const RunResult refused = ImportModel(dir, "sphere.obj", SphereObj());
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("320 faces make 320 polygons after merging; an object holds at "
                             "most 30 polygons. --reduce"),
            std::string::npos)
      << refused.Err;
  const RunResult run = ImportModel(dir, "sphere.obj", SphereObj(), {"--reduce"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("reduced: 320 faces -> "), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("% of the model's size)"), std::string::npos) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  EXPECT_GT(o.PolygonCount, 3);
  EXPECT_LE(o.PolygonCount, 30);
  const Box box = BoxOf(o);
  for (int a = 0; a < 3; ++a) {
    EXPECT_LE(box.High[a], 1 + 1e-9);
    EXPECT_GE(box.High[a] - box.Low[a], 2 * 0.95) << "axis " << a;
  }
}

// Repeats of a face hold no surface of their own: a triangle 5000 times over is one triangle
// (the simplifier, given them all, stopped the program), and a triangulated cube of which every
// face comes 100 times, too crowded at each edge to merge, is its six squares again.
TEST(ModelFit, ReduceTakesEachRepeatedFaceOnce) {
  const std::string dir = MakeTempDir();
  std::string triangle = "v 0 0 1\nv 1 0 1\nv 0 1 1\n";
  for (int i = 0; i < 5000; ++i) {
    triangle += "f 1 2 3\n";
  }
  const RunResult once = ImportModel(dir, "copies.obj", triangle, {"--reduce"});
  ASSERT_EQ(once.Status, 0) << once.Err;
  EXPECT_NE(once.Err.find("reduced: 5000 faces -> 1 polygon, largest deviation 0 "),
            std::string::npos)
      << once.Err;
  EXPECT_EQ(ReadObject(dir + "/out.3do").PolygonCount, 1);
  const std::string cube = CubeObj();
  const std::string faces = cube.substr(cube.find("\nf ") + 1);
  std::string repeated = cube.substr(0, cube.find("\nf ") + 1);
  for (int i = 0; i < 100; ++i) {
    repeated += faces;
  }
  ASSERT_EQ(ImportModel(dir, "cube.obj", cube).Status, 0);
  const std::string plain = ReadFileBytes(dir + "/out.3do");
  const RunResult run = ImportModel(dir, "cubes.obj", repeated, {"--reduce"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("1200 faces -> 1200 polygons"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/out.3do"), plain);
}

// A propeller of 270 faces keeps its four blades: seen along its axis, the object covers each
// blade out to near its tip and leaves the gaps between the blades open, where a hull of the
// model, a diamond, would cover them.
TEST(ModelFit, ReduceKeepsTheBladesOfAPropeller) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "propeller.obj", PropellerObj(), {"--reduce"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  EXPECT_LE(o.PolygonCount, 30);
  for (int blade = 0; blade < 4; ++blade) {
    const double c = std::cos(blade * M_PI / 2);
    const double s = std::sin(blade * M_PI / 2);
    for (double r : {0.6, 1.2, 1.8}) {
      EXPECT_TRUE(CoversAlongZ(o, r * c, r * s)) << "blade " << blade << " at " << r;
    }
    const double gap = M_PI / 4 + blade * M_PI / 2;
    for (double r : {0.9, 1.5}) {
      EXPECT_FALSE(CoversAlongZ(o, r * std::cos(gap), r * std::sin(gap)))
          << "gap " << blade << " at " << r;
    }
  }
}

// 64 cubes apart in a lattice show 16 squares along each axis, which no 30 flat polygons can:
// the best is written with a warning, and refused only by a --max-deviation below it.
TEST(ModelFit, ReduceWritesItsBestAndWarnsOrRefusesByMaxDeviation) {
  std::string points;
  std::string faces;
  int count = 0;
  for (int i = 0; i < 64; ++i) {
    const double x = 3 * (i % 4), y = 3 * (i / 4 % 4), z = 3 * (i / 16);
    for (int c = 0; c < 8; ++c) {
      points += "v " + std::to_string(x + (c & 1)) + " " + std::to_string(y + (c >> 1 & 1)) + " " +
                std::to_string(z + (c >> 2)) + "\n";
    }
    const int sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& side : sides) {
      faces += "f " + std::to_string(count + side[0] + 1) + " " +
               std::to_string(count + side[1] + 1) + " " + std::to_string(count + side[2] + 1) +
               " " + std::to_string(count + side[3] + 1) + "\n";
    }
    count += 8;
  }
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "lattice.obj", points + faces, {"--reduce"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("lattice.obj: warning: its outline is "), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("% off, more than 15%: the object may not be recognisable"),
            std::string::npos)
      << run.Err;
  EXPECT_LE(ReadObject(dir + "/out.3do").PolygonCount, 30);
  const std::string strict = MakeTempDir();
  const RunResult refused =
      ImportModel(strict, "lattice.obj", points + faces, {"--reduce", "--max-deviation", "15"});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("lattice.obj: the closest of the simplifications tried into 30 "
                             "polygons misses or adds "),
            std::string::npos)
      << refused.Err;
  EXPECT_NE(refused.Err.find("% of its outline seen from seven directions, more than the 15% of "
                             "--max-deviation. Nothing was written."),
            std::string::npos)
      << refused.Err;
  EXPECT_FALSE(std::filesystem::exists(strict + "/out.3do"));
  EXPECT_EQ(RunTool(strict, {"import", "lattice.obj", "o.3do", "--reduce", "--max-deviation", "x"})
                .Status,
            2);
}

// With --no-merge the reading stops at face 31: a stream that goes on for ever is refused
// after a few hundred bytes of it.
TEST(ModelFit, KeptFacesAreRefusedAtFace31WithoutReadingOn) {
  const std::string head = "v 0 0 1\nv 1 0 1\nv 0 1 1\n";
  size_t given = 0;
  ByteStream endless;
  endless.Pull = [&](uint8_t* into, size_t size, size_t& count, std::string&) {
    const std::string line = "f 1 2 3\n";
    count = 0;
    while (count + line.size() <= size && count < 64) {
      const std::string& text = given == 0 && count == 0 ? head : line;
      std::copy(text.begin(), text.end(), into + count);
      count += text.size();
    }
    given += count;
    return true;
  };
  ReadLimits limits;
  limits.MostFaces = 30;
  IndexedMesh mesh;
  std::string format;
  std::string reason;
  EXPECT_FALSE(ReadModel(endless, limits, mesh, format, reason));
  EXPECT_EQ(reason,
            "more than 30 faces: face 31 (line 34) is one too many; an object holds at most 30 "
            "polygons.");
  EXPECT_LT(given, size_t{8192});
  // The whole program: what follows face 31 would be refused on its own, but is never read.
  const std::string dir = MakeTempDir();
  std::string text = head;
  for (int i = 0; i < 31; ++i) {
    text += "f 1 2 3\n";
  }
  const RunResult run = ImportModel(dir, "in.obj", text + "f 1 2 99\n", {"--no-merge"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("face 31 (line 34) is one too many"), std::string::npos) << run.Err;
}

}  // namespace

namespace {

// A flat star of 14 corners, a face no polygon can hold and none can split into convex pieces:
// refused as it is, made anew by --reduce.
TEST(ModelFit, ReduceMakesAnewAFaceThatCannotBeSplit) {
  std::string star;
  for (int k = 0; k < 14; ++k) {
    const double r = k % 2 ? 1 : 3, a = k * M_PI / 7;
    star += "v " + std::to_string(r * std::cos(a)) + " " + std::to_string(r * std::sin(a)) + " 0\n";
  }
  star += "f";
  for (int k = 1; k <= 14; ++k) {
    star += " " + std::to_string(k);
  }
  star += "\n";
  const std::string dir = MakeTempDir();
  EXPECT_EQ(ImportModel(dir, "star.obj", star).Status, 1);
  const RunResult run = ImportModel(dir, "star.obj", star, {"--reduce"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  EXPECT_GE(o.PolygonCount, 2);
  EXPECT_LE(o.PolygonCount, 30);
}

}  // namespace
