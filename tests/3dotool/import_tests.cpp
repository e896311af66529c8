// 3dotool import: OBJ and OFF files into object files.
#include <gtest/gtest.h>

#include <cmath>

#include "support/tool_run.h"

namespace {

double X(const Object3D& o, int polygon, int point) {
  return Real48ToDouble(o.Polygons[polygon - 1].Points[point - 1].X);
}
double Y(const Object3D& o, int polygon, int point) {
  return Real48ToDouble(o.Polygons[polygon - 1].Points[point - 1].Y);
}
double Z(const Object3D& o, int polygon, int point) {
  return Real48ToDouble(o.Polygons[polygon - 1].Points[point - 1].Z);
}

// Every corner form, negative numbers counted from the points read so far, comments, CR LF
// line ends and lines of other kinds.
constexpr char MixedObj[] =
    "# a pentagon, a triangle and a square\r\n"
    "mtllib x.mtl\n"
    "o thing\n"
    "v 0 0 10\n"
    "v 2 0 10  # trailing comment\n"
    "v 3 2 10\n"
    "v 1 3 10\n"
    "v -1 2 10\n"
    "vt 0 0\n"
    "vn 0 0 1\n"
    "usemtl red\n"
    "s off\n"
    "f 1/1 2/1 3/1 4/1 5/1\n"
    "v 0.1 -0.5 20\n"
    "f -1//1 -5//1 -4//1\n"
    "g square\n"
    "f 1/1/1 2/1/1 -2/1/1 -1/1/1\n";

TEST(ToolImport, ObjFacesBecomePolygonsInOrder) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "in.obj", MixedObj);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err,
            "3dotool: in.obj: read 3 faces and 6 points (OBJ)\n"
            "3dotool: in.obj: joined coinciding points: 6 -> 6\n"
            "3dotool: in.obj: merged coplanar neighbouring faces: 3 faces -> 3 polygons\n");
  const Object3D o = ReadObject(dir + "/out.3do");
  ASSERT_EQ(o.PolygonCount, 3);
  EXPECT_EQ(o.Polygons[0].PointCount, 5);
  EXPECT_EQ(o.Polygons[1].PointCount, 3);
  EXPECT_EQ(o.Polygons[2].PointCount, 4);
  EXPECT_EQ(X(o, 1, 3), 3);
  EXPECT_EQ(Y(o, 1, 5), 2);
  EXPECT_EQ(X(o, 1, 5), -1);
  // -1 is the sixth point, -5 the second, -4 the third.
  EXPECT_EQ(Real48ToDouble(o.Polygons[1].Points[0].Y), Real48ToDouble(Real48FromText("-0.5")));
  EXPECT_EQ(X(o, 2, 1), Real48ToDouble(Real48FromText("0.1")));
  EXPECT_EQ(X(o, 2, 2), 2);
  EXPECT_EQ(X(o, 2, 3), 3);
  // -2 and -1 in the last face: the fifth and sixth points.
  EXPECT_EQ(X(o, 3, 3), -1);
  EXPECT_EQ(Z(o, 3, 4), 20);
  EXPECT_EQ(o.Polygons[3].PointCount, 0);  // the rest of the record is zero
}

TEST(ToolImport, OffWithHeaderCommentsAndColours) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "in.off",
                                    "OFF\n"
                                    "# a square and a triangle\n"
                                    "\n"
                                    "5 2 0\n"
                                    "0 0 5\n"
                                    "4 0 5 # comment\n"
                                    "4 4 5\n"
                                    "0 4 5\n"
                                    "2 6 -7 0.5 0.5 0.5\n"
                                    "4 0 1 2 3\n"
                                    "3 3 2 4 255 0 0\n");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  ASSERT_EQ(o.PolygonCount, 2);
  EXPECT_EQ(o.Polygons[0].PointCount, 4);
  EXPECT_EQ(o.Polygons[1].PointCount, 3);
  EXPECT_EQ(X(o, 1, 2), 4);
  EXPECT_EQ(Y(o, 1, 3), 4);
  EXPECT_EQ(Z(o, 2, 3), -7);
  EXPECT_EQ(Y(o, 2, 3), 6);
}

TEST(ToolImport, OffCountsOnTheHeaderLineAndNoHeader) {
  for (const char* text :
       {"OFF 3 1 0\n0 0 1\n1 0 1\n0 1 1\n3 0 1 2\n", "3 1 0\n0 0 1\n1 0 1\n0 1 1\n3 0 1 2\n"}) {
    const std::string dir = MakeTempDir();
    const RunResult run = ImportModel(dir, "in.off", text);
    ASSERT_EQ(run.Status, 0) << text << run.Err;
    EXPECT_EQ(ReadObject(dir + "/out.3do").Polygons[0].PointCount, 3) << text;
  }
}

// Each coordinate is rounded once from its exact value to 40 bits, ties to even, straight from
// its decimal text: through a double, some would round twice and land on the other side of a
// tie, and some lie just off a tie that their nearest double is on.
TEST(ToolImport, CoordinatesRoundOnceFromTheirExactValue) {
  const struct {
    const char* Name;
    const char* File;
    std::string Text;
    double X, Y, Z;
  } cases[] = {
      // 1 + 2^-40 lies halfway between 1 and 1 + 2^-39; 1 + 3 * 2^-40 halfway between 1 + 2^-39
      // and 1 + 2^-38; 1 + 2^-40 + 2^-52 just above a tie.
      {"ties", "in.obj",
       "v 1.0000000000009094947017729282379150390625 "
       "1.0000000000027284841053187847137451171875 "
       "1.0000000000009097167463778532692231237888336181640625\n"
       "v 0 0 1\nv 0 1 1\nf 1 2 3\n",
       1.0, 1.0 + std::ldexp(1.0, -38), 1.0 + std::ldexp(1.0, -39)},
      // Through a double these land on a tie (1 + 2^-40; 2^39 + 0.5), and the tiny one is zero.
      {"twice", "in.off",
       "OFF\n3 1 0\n1.0000000000009095 549755813888.5000001 -1E-400\n0 0 1\n0 1 1\n3 0 1 2\n",
       1.0 + std::ldexp(1.0, -39), 549755813889.0, 0.0},
      // 1 + 3 * 2^-40 is a tie and a double: the first lies just below it (the decimal fuzz
      // target found it), the second just above and the third just above its negative, all
      // nearer to it than to any other double.
      {"near a tie", "in.obj",
       "v 1.0000000000027284841053187137451171875 "
       "1.00000000000272848410531878471374511718750000001 "
       "-1.00000000000272848410531878471374511718750000001\n"
       "v 0 0 1\nv 0 1 1\nf 1 2 3\n",
       1.0 + std::ldexp(1.0, -39), 1.0 + std::ldexp(1.0, -38), -1.0 - std::ldexp(1.0, -38)},
  };
  for (const auto& c : cases) {
    const RunResult run = ImportModel(MakeTempDir(), c.File, c.Text);
    ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    const Object3D o = ReadObject(run.Dir + "/out.3do");
    EXPECT_EQ(X(o, 1, 1), c.X) << c.Name;
    EXPECT_EQ(Y(o, 1, 1), c.Y) << c.Name;
    EXPECT_EQ(Z(o, 1, 1), c.Z) << c.Name;
    if (c.Z == 0) {
      EXPECT_EQ(o.Polygons[0].Points[0].Z.Bytes[5], 0) << "no negative zero";
    }
  }
}

struct RefusedCase {
  const char* Name;
  std::string Text;
  const char* File;
  std::vector<const char*> Message;  // parts the error must hold
  std::vector<std::string> Options = {};
};

std::string Faces(int count, int points) {
  std::string text;
  for (int i = 1; i <= points; ++i) {
    text += "v " + std::to_string(i) + " 0 1\n";
  }
  for (int f = 0; f < count; ++f) {
    text += "f";
    for (int i = 1; i <= points; ++i) {
      text += " " + std::to_string(i);
    }
    text += "\n";
  }
  return text;
}

// count faces of one point each, one a line from line 4 on.
std::string OffFaces(int count) {
  std::string text = "OFF\n1 " + std::to_string(count) + " 0\n0 0 1\n";
  for (int i = 0; i < count; ++i) {
    text += "3 0 0 0\n";
  }
  return text;
}

TEST(ToolImport, RefusesWhatAnObjectCannotHoldAndWritesNothing) {
  const std::vector<RefusedCase> cases = {
      {"31 faces", Faces(31, 3), "in.obj", {"31 faces make 31 polygons after merging", "--reduce"}},
      {"31 faces kept",
       Faces(31, 3),
       "in.obj",
       {"30 polygons", "face 31", "line 34"},
       {"--no-merge"}},
      {"12 points",
       "v 0 0 1\nf 1 1 1\n" + Faces(1, 12),
       "in.obj",
       {"face 2 (line 15)", "12 points", "at most 11"}},
      {"31 OFF faces", OffFaces(31), "in.off", {"31 faces make 31 polygons", "--reduce"}},
      {"31 OFF faces kept",
       OffFaces(31),
       "in.off",
       {"30 polygons", "line 2 declares 31"},
       {"--no-merge"}},
      {"point 0", "v 0 0 1\nf 0 1 1\n", "in.obj", {"line 2", "\"0\""}},
      {"past the end", "v 0 0 1\nf 1 2 1\n", "in.obj", {"line 2", "point 2 does not exist"}},
      {"negative past the start", "v 0 0 1\nf -2 1 1\n", "in.obj", {"point -2"}},
      {"point read later", "v 0 0 1\nf 1 2 1\nv 1 1 1\n", "in.obj", {"point 2"}},
      {"two numbers", "v 0 0\n", "in.obj", {"line 1", "three numbers"}},
      {"not a number", "v 0 zero 1\n", "in.obj", {"line 1"}},
      {"NaN", "v 0 nan 1\n", "in.obj", {"line 1"}},
      {"beyond range", "v 0 1e39 1\nf 1 1 1\n", "in.obj", {"face 1 (line 2)", "largest"}},
      {"far beyond range", "v 0 0 -1e400\nf 1 1 1\n", "in.obj", {"face 1 (line 2)", "largest"}},
      {"empty face", "v 0 0 1\nf\n", "in.obj", {"line 2: a face without points"}},
      {"face of one point", "v 0 0 1\nf 1\n", "in.obj", {"line 2: a face of only 1 point;"}},
      {"face of two points",
       "v 0 0 1\nv 1 0 1\nv 0 1 1\nf 1 2 3\nf 1 2\n",
       "in.obj",
       {"line 5: a face of only 2 points; a face has at least 3."}},
      {"OFF face of two points",
       "OFF\n3 2 0\n0 0 1\n1 0 1\n0 1 1\n3 0 1 2\n2 0 1\n",
       "in.off",
       {"line 7: a face of only 2 points;"}},
      {"PLY face of two points",
       "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
       "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
       "0 0 1\n1 0 1\n0 1 1\n2 0 1\n",
       "in.ply",
       {"face 1: a face of only 2 points;"}},
      {"OFF index",
       "OFF\n3 1 0\n0 0 1\n1 0 1\n0 1 1\n3 0 1 3\n",
       "in.off",
       {"line 6", "point 3", "0 to 2"}},
      {"OFF short", "OFF\n3 1 0\n0 0 1\n1 0 1\n", "in.off", {"ends before"}},
      // A byte no text holds does not hand a file its header names to the model library.
      {"OFF with a control byte",
       "OFF\n#\x01\n3 1 0\n0 0 1\n1 0 1\n0 1 1\n3 0 1 7\n",
       "in.off",
       {"line 7", "point 7", "0 to 2"}},
      {"OBJ with a control byte", "v 0 0 1\x02\nf 1 2 3\n", "in.obj", {"line 2", "point 2"}},
      {"OFF no counts", "OFF\n# nothing\n", "in.off", {"counts"}},
  };
  for (const RefusedCase& c : cases) {
    const std::string dir = MakeTempDir();
    // An object file, which the import may replace: what stops it is the input alone.
    const std::string old(ObjectFileSize, 'o');
    WriteFileBytes(dir + "/out.3do", old);
    const RunResult run = ImportModel(dir, c.File, c.Text, c.Options);
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_EQ(run.Err.rfind(std::string("3dotool: ") + c.File + ": ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("Nothing was written."), std::string::npos) << run.Err;
    for (const char* part : c.Message) {
      EXPECT_NE(run.Err.find(part), std::string::npos) << c.Name << ": " << run.Err;
    }
    EXPECT_EQ(ReadFileBytes(dir + "/out.3do"), old) << c.Name;
  }
}

TEST(ToolImport, ThirtyFacesOfElevenPointsFit) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "in.obj", Faces(30, 11));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const Object3D o = ReadObject(dir + "/out.3do");
  EXPECT_EQ(o.PolygonCount, 30);
  EXPECT_EQ(o.Polygons[29].PointCount, 11);
  EXPECT_EQ(X(o, 30, 11), 11);
}

TEST(ToolImport, WarnsWhenTheEditorWouldNotListTheName) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, {"in.obj", Faces(1, 3), {}, "out.bin"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Err.find("out.bin: warning: "), std::string::npos) << run.Err;
  EXPECT_EQ(ReadObject(dir + "/out.bin").PolygonCount, 1);
}

TEST(ToolImport, UnwritableOutputFails) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, {"in.obj", Faces(1, 3), {}, "no/such/folder/out.3do"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("\n3dotool: no/such/folder/out.3do: "), std::string::npos) << run.Err;
}

}  // namespace
