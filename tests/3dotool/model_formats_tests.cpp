// 3dotool import of the formats known by their content: STL of both kinds, PLY of three, the
// OFF variants, a format of the model library, and what is refused with nothing written.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "support/model_fixtures.h"
#include "support/tool_run.h"

namespace {

using Corner = std::tuple<double, double, double>;

// Every polygon's corners, as sets: the object's shape whatever corner each starts from.
std::set<std::set<Corner>> Polygons(const Object3D& o) {
  std::set<std::set<Corner>> polygons;
  for (int i = 0; i < UsedPolygonCount(o); ++i) {
    std::set<Corner> corners;
    for (int j = 0; j < UsedPointCount(o.Polygons[i]); ++j) {
      const Point3& p = o.Polygons[i].Points[j];
      corners.insert({Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z)});
    }
    polygons.insert(corners);
  }
  return polygons;
}

// The six squares of the cube of corners -1 and 1.
std::set<std::set<Corner>> CubeSquares() {
  std::set<std::set<Corner>> squares;
  for (int axis = 0; axis < 3; ++axis) {
    for (double side : {-1.0, 1.0}) {
      std::set<Corner> corners;
      for (double a : {-1.0, 1.0}) {
        for (double b : {-1.0, 1.0}) {
          double c[3];
          c[axis] = side;
          c[(axis + 1) % 3] = a;
          c[(axis + 2) % 3] = b;
          corners.insert({c[0], c[1], c[2]});
        }
      }
      squares.insert(corners);
    }
  }
  return squares;
}

// A triangulated cube in every format: twelve triangles come in as the cube's six squares.
TEST(ModelFormats, TriangulatedCubeComesInAsSixSquaresInEveryFormat) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"cube.obj", CubeObj()},
      {"cube.stl", CubeTextStl()},
      {"cube.bin", CubeBinaryStl("solid but binary")},
      {"cube.ply", CubePly(PlyKind::Text)},
      {"cube-le.ply", CubePly(PlyKind::LittleEndian)},
      {"cube-be.ply", CubePly(PlyKind::BigEndian)},
      {"cube.off", CubeOff("COFF", " 0.5 0.5 0.5 1")},
      {"cube-n.off", CubeOff("NOFF", " 0 0 1")},
      {"cube-st.off", CubeOff("STCNOFF", " 0 0 1 0.1 0.2 0.3 1 0.5 0.5")},
      {"cube-3.off", CubeOff("nOFF 3", "")},
      {"cube-4n.off", CubeOff("4nOFF 2", " 0.5")},  // 2 + 1 dimensions
      {"wrapped.off",
       "appearance {\n  +texturing\n  texture { file grid.pgm }\n}\n" + CubeOff("OFF", "")},
      {"plain.txt", CubeOff("", "")},  // the counts first, no header
  };
  for (const auto& [name, bytes] : files) {
    const std::string dir = MakeTempDir();
    const RunResult run = ImportModel(dir, name, bytes);
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
    EXPECT_NE(run.Err.find("12 faces -> 6 polygons"), std::string::npos) << name << run.Err;
    const Object3D o = ReadObject(dir + "/out.3do");
    EXPECT_EQ(o.PolygonCount, 6) << name;
    EXPECT_EQ(Polygons(o), CubeSquares()) << name;
  }
}

TEST(ModelFormats, StepsAreReportedWithTheirCounts) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "cube.stl", CubeBinaryStl("cube"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err,
            "3dotool: cube.stl: read 12 faces and 36 points (binary STL)\n"
            "3dotool: cube.stl: turned upright: z up\n"
            "3dotool: cube.stl: joined coinciding points: 36 -> 8\n"
            "3dotool: cube.stl: merged coplanar neighbouring faces: 12 faces -> 6 polygons\n");
}

// Through the model library, known by its content: a glTF triangle, placed by its node.
TEST(ModelFormats, OtherFormatsComeThroughTheModelLibrary) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "model.data", TriangleGltf());
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  ASSERT_EQ(o.PolygonCount, 1);
  EXPECT_EQ(Polygons(o), (std::set<std::set<Corner>>{{{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}}));
}

// The tesseract: its 16 corners (each coordinate -1 or 1) and its 24 squares, two axes running
// round each while the other two stay put.
std::string Tesseract() {
  std::string off = "4OFF\n16 24 0\n";
  for (int p = 0; p < 16; ++p) {
    for (int axis = 0; axis < 4; ++axis) {
      off += (p >> axis & 1) ? " 1" : " -1";
    }
    off += "\n";
  }
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      for (int rest = 0; rest < 16; ++rest) {
        if (rest & ((1 << a) | (1 << b))) {
          continue;
        }
        const int round[4] = {0, 1 << a, (1 << a) | (1 << b), 1 << b};
        off += "4";
        for (int corner : round) {
          off += " " + std::to_string(rest | corner);
        }
        off += "\n";
      }
    }
  }
  return off;
}

// A model of four dimensions comes in seen from a point on its fourth axis, as nested cubes, or
// with --4d drop its fourth coordinate dropped.
TEST(ModelFormats, FourDimensionalOffIsSeenInThree) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "tesseract.off", Tesseract());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadObject(dir + "/out.3do").PolygonCount, 24);
  // The near side (w = 1) twice the size of the middle, the far side (w = 0) two thirds of it.
  const std::string triangle = "4OFF\n3 1 0\n0 0 0 0\n2 0 0 1\n0 2 0 1\n3 0 1 2\n";
  const struct {
    std::vector<std::string> Options;
    std::set<std::set<Corner>> Seen;
  } cases[] = {
      {{}, {{{1 - 2.0 / 3, 1 - 2.0 / 3, 0}, {3, -1, 0}, {-1, 3, 0}}}},
      {{"--4d", "drop"}, {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}}},
  };
  for (const auto& c : cases) {
    const RunResult seen = ImportModel(dir, "tri.off", triangle, c.Options);
    ASSERT_EQ(seen.Status, 0) << seen.Err;
    const std::set<std::set<Corner>> got = Polygons(ReadObject(dir + "/out.3do"));
    ASSERT_EQ(got.size(), 1u);
    auto want = c.Seen.begin()->begin();
    for (const Corner& corner : *got.begin()) {
      EXPECT_NEAR(std::get<0>(corner), std::get<0>(*want), 1e-6);
      EXPECT_NEAR(std::get<1>(corner), std::get<1>(*want), 1e-6);
      ++want;
    }
  }
  EXPECT_EQ(ImportModel(dir, "tri.off", triangle, {"--4d", "sideways"}).Status, 2);
}

TEST(ModelFormats, WhatIsNoModelIsRefusedWithNothingWritten) {
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Message;
  } cases[] = {
      {"passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/bin/sh\n",
       "not a model this tool reads"},
      {"empty.obj", "", "not a model this tool reads"},
      // Named as STL but none the tool's own reader knows: the model library has its say.
      {"noise.stl", std::string("\x01\x02\x03\xff\xfe", 5) + std::string(200, '\x07'),
       "the model library could not read it: Failed to determine STL storage representation "
       "for noise.stl."},
      {"points.obj", "v 0 0 1\nv 1 0 1\n", "no faces"},
      {"empty.ply",
       "ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty "
       "float y\nproperty float z\nend_header\n",
       "no faces"},
      {"hyper-n.off", "nOFF 5\n3 1 0\n0 0 0 0 0\n1 0 0 0 0\n0 1 0 0 0\n3 0 1 2\n",
       "5-dimensional OFF cannot be shown"},
      {"hyper-short.off", "4OFF\n3 1 0\n0 0 0 0\n1 0 0\n0 1 0 0\n3 0 1 2\n",
       "line 4: a point of 4-dimensional OFF needs four numbers"},
      {"grid.off", "appearance { +texturing }\nUMESH\n2 2\n0 0 0 0 0 0\n",
       "holds a UMESH object, not an OFF model"},
      {"short.stl", CubeBinaryStl("cube").substr(0, 200), "the model library could not read it"},
  };
  for (const auto& c : cases) {
    const std::string dir = MakeTempDir();
    // An object file, which the import may replace: what stops it is the input alone.
    const std::string old(ObjectFileSize, 'o');
    WriteFileBytes(dir + "/out.3do", old);
    const RunResult run = ImportModel(dir, c.Name, c.Bytes);
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_NE(run.Err.find(std::string("3dotool: ") + c.Name + ": " + c.Message), std::string::npos)
        << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find("Nothing was written."), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/out.3do"), old) << c.Name;
  }
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, {"/dev/null", std::nullopt});
  EXPECT_EQ(run.Status, 1);
  // A device is refused before anything is read, as every input that is not an ordinary file.
  EXPECT_EQ(run.Err,
            "3dotool: /dev/null: A character device, not a regular file. Nothing was written.\n");
  EXPECT_FALSE(FileExistsAt(dir + "/out.3do"));
}

}  // namespace
