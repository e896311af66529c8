// Kept faces past the object's count: the first reading of an OBJ only checks its plain
// coordinates, so the first fault in the file must still be the one told, and a model that
// fits must come out as a reading that converts everything at once gives it.
#include <gtest/gtest.h>

#include "engine/reading/model_reader.h"
#include "support/model_fixtures.h"
#include "support/tool_run.h"

namespace {

std::string Points(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "v " + std::to_string(i) + " -" + std::to_string(i) + ".25 0.5\n";
  }
  return text;
}

std::string Faces(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "f " + std::to_string(i + 1) + " " + std::to_string(i + 2) + " " +
            std::to_string(i + 3) + "\n";
  }
  return text;
}

TEST(ObjRefusal, TheFirstFaultInTheFileIsTold) {
  const struct {
    const char* Name;
    std::string Text;
    const char* Told;
  } cases[] = {
      {"bad point before face 31", Points(5) + "v 1 2 x\n" + Points(35) + Faces(35),
       "line 6: a point needs three numbers."},
      {"bad point after face 31", Points(40) + Faces(31) + "v 1 2 x\n" + Faces(4),
       "face 31 (line 71) is one too many"},
      {"bad point between faces", Points(5) + Faces(2) + "v 1 2\n" + Points(35) + Faces(35),
       "line 8: a point needs three numbers."},
      {"missing point before face 31", Points(5) + "f 1 2 9\n" + Points(35) + Faces(35),
       "line 6: point 9 does not exist (5 points read so far)."},
      {"other forms of points",
       Points(3) + "v 1e3 2 3 # c\nv 1. 2 3\nv 1 2 3 1\n" + Points(35) + Faces(35),
       "face 31 (line 72) is one too many"},
  };
  for (const auto& c : cases) {
    const RunResult run = ImportModel(MakeTempDir(), "in.obj", c.Text, {"--no-merge"});
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_NE(run.Err.find(c.Told), std::string::npos) << c.Name << ": " << run.Err;
  }
}

// Read twice through a stream that starts over, and once through one that cannot: the same
// points, the same ones beyond the range, the same faces.
TEST(ObjRefusal, AModelThatFitsIsReadAsInOneReading) {
  const std::string text = Points(3) + "v 1e3 2 3 # c\nv -0 00001 123456789012345678\n" +
                           "v 1e400 1.0000000000000000001 3\n" + Points(30) + Faces(20);
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  ReadLimits limits;
  limits.MostFaces = 30;
  ByteStream once = MemoryStream(bytes, text.size());
  IndexedMesh expected;
  std::string format;
  std::string reason;
  ASSERT_TRUE(ReadModel(once, limits, expected, format, reason)) << reason;
  ByteStream twice = MemoryStream(bytes, text.size());
  int restarts = 0;
  twice.Restart = [&](std::string&) {
    twice.Pull = MemoryStream(bytes, text.size()).Pull;
    ++restarts;
    return true;
  };
  IndexedMesh mesh;
  ASSERT_TRUE(ReadModel(twice, limits, mesh, format, reason)) << reason;
  EXPECT_EQ(restarts, 1);
  ASSERT_EQ(mesh.Points.size(), expected.Points.size());
  for (size_t i = 0; i < mesh.Points.size(); ++i) {
    EXPECT_TRUE(mesh.Points[i].X == expected.Points[i].X &&
                mesh.Points[i].Y == expected.Points[i].Y &&
                mesh.Points[i].Z == expected.Points[i].Z)
        << i;
  }
  EXPECT_EQ(mesh.OverRange, expected.OverRange);
  EXPECT_EQ(mesh.Corners, expected.Corners);
  EXPECT_EQ(mesh.FaceEnds, expected.FaceEnds);
  EXPECT_EQ(mesh.FaceLines, expected.FaceLines);
}

}  // namespace
