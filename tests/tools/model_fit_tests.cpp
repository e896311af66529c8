// Fitting a model into an object: coplanar neighbours merged, faces of too many points split,
// --reduce, and the refusal at face 31 without reading the rest with --no-merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "3dotool/model_reader.h"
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

RunResult Import(const std::string& dir, const std::string& name, const std::string& bytes,
                 std::vector<std::string> options = {}) {
  WriteFileBytes(dir + "/" + name, bytes);
  std::vector<std::string> words = {"import", name, "out.3do"};
  words.insert(words.end(), options.begin(), options.end());
  return RunTool(dir, words);
}

// The icosahedron's triangles have no coplanar neighbours; the house, exported as triangles,
// comes back with its flat walls, gables and roofs whole, as the object it was.
TEST(ModelFit, OnlyCoplanarNeighboursAreMerged) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  const RunResult icosa = RunTool(dir, {"import", top + "/examples/sources/icosa.obj", "i.3do"});
  ASSERT_EQ(icosa.Status, 0) << icosa.Err;
  EXPECT_EQ(ReadObject(dir + "/i.3do").PolygonCount, 20);
  ASSERT_EQ(RunTool(dir, {"export", top + "/examples/house.3do", "house.stl"}).Status, 0);
  const RunResult house = RunTool(dir, {"import", "house.stl", "house.3do"});
  ASSERT_EQ(house.Status, 0) << house.Err;
  EXPECT_NE(house.Err.find("20 faces -> 9 polygons"), std::string::npos) << house.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/house.3do"), ReadFileBytes(top + "/examples/house.3do"));
  const RunResult kept = RunTool(dir, {"import", "house.stl", "kept.3do", "--no-merge"});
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
  const RunResult run = Import(dir, "ring.obj", ring + face + "\n");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("split 1 face of more than 11 points into convex pieces: 2 polygons"),
            std::string::npos)
      << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  ASSERT_EQ(o.PolygonCount, 2);
  EXPECT_EQ(o.Polygons[0].PointCount + o.Polygons[1].PointCount, 22);  // the fan's seam twice
  EXPECT_LE(std::max(o.Polygons[0].PointCount, o.Polygons[1].PointCount), 11);
  const RunResult refused = Import(dir, "bent.obj", ring + face + "\n" + bent + "\n");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("face 2 (line 34) has 12 points and is not flat and convex"),
            std::string::npos)
      << refused.Err;
}

// 320 triangles of a sphere: refused with both counts and --reduce named, and with --reduce
// at most 30 polygons of the sphere's own points whose box is within 5% of the sphere's.
TEST(ModelFit, ReduceSimplifiesASphereUntilItFits) {
  const std::string dir = MakeTempDir();
  const RunResult refused = Import(dir, "sphere.obj", SphereObj());
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("320 faces make 320 polygons after merging; an object holds at "
                             "most 30 polygons. --reduce"),
            std::string::npos)
      << refused.Err;
  const RunResult run = Import(dir, "sphere.obj", SphereObj(), {"--reduce"});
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
  const RunResult run = Import(dir, "in.obj", text + "f 1 2 99\n", {"--no-merge"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("face 31 (line 34) is one too many"), std::string::npos) << run.Err;
}

}  // namespace
