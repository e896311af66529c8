// 3dotool export, and the way back in: the geometry survives the round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/object_codec.h"
#include "model/real48.h"
#include "support/tool_run.h"

namespace {

// A box from Z 1.5 to 3.25 whose corners each belong to three faces, so its six squares have 24
// corners but only 8 distinct points. The coordinates are exact in binary, so their text should
// come back unchanged.
constexpr char CubeObj[] =
    "v -1 -1 1.5\nv 1 -1 1.5\nv 1 1 1.5\nv -1 1 1.5\n"
    "v -1 -1 3.25\nv 1 -1 3.25\nv 1 1 3.25\nv -1 1 3.25\n"
    "f 1 2 3 4\nf 8 7 6 5\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 5 1 4 8\n";

// Tests the start of each line only, so "v " matches points but neither "vn " nor a "v " later in
// a line. A last line without a newline still counts, and empty text gives 0.
int CountLines(const std::string& text, const std::string& start) {
  int count = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (text.compare(at, start.size(), start) == 0) {
      ++count;
    }
    // Without a newline, end is npos and end + 1 would wrap to 0, starting the scan over forever;
    // jumping to the size ends the loop instead.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return count;
}

TEST(ToolExport, SharedCornersAreWrittenOnce) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(ImportModel(dir, {"cube.obj", CubeObj, {}, "cube.3do"}).Status, 0);
  const RunResult obj = RunTool(dir, {"export", "cube.3do", "back.obj"});
  ASSERT_EQ(obj.Status, 0) << obj.Err;
  const std::string text = ReadFileBytes(dir + "/back.obj");
  // The object file stores points per polygon, so the exporter has to find the equal ones itself:
  // written out polygon by polygon there would be 6 * 4 = 24 lines here.
  EXPECT_EQ(CountLines(text, "v "), 8);
  EXPECT_EQ(CountLines(text, "f "), 6);
  EXPECT_NE(text.find("v -1 -1 1.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("f 1 2 3 4\n"), std::string::npos) << text;
  // The upper-case extension also checks that the format is chosen without regard to case.
  ASSERT_EQ(RunTool(dir, {"export", "cube.3do", "back.OFF"}).Status, 0);
  const std::string off = ReadFileBytes(dir + "/back.OFF");
  EXPECT_EQ(off.rfind("OFF\n", 0), 0u);
  // The OFF counts are points, faces and edges, with the edges given as 0.
  EXPECT_NE(off.find("\n8 6 0\n"), std::string::npos) << off;
  // The same face as "f 1 2 3 4" above: OFF puts the number of corners first and counts points
  // from 0, where OBJ counts from 1.
  EXPECT_NE(off.find("\n4 0 1 2 3\n"), std::string::npos) << off;
}

// An object of awkward values (thirds, tiny and huge magnitudes, the largest and the smallest
// the 6-byte real holds, a pentagon) goes out and comes back in byte for
// byte, through either format.
TEST(ToolExport, RoundTripKeepsEveryCoordinate) {
  const std::string dir = MakeTempDir();
  // The first import already rounds to the 6-byte real, so the object file, not this text, is the
  // reference for the round trip. The large value is 2^127 - 2^87, which has 40 one bits in a row;
  // an export with too few digits would change it.
  ASSERT_EQ(
      ImportModel(dir,
                  {"odd.obj",
                   "v 0.333333333333333 -1e-30 7\nv 1e30 2 -3.1\nv -0.1 0.2 0.3\n"
                   "v 5 5 5\nv 6 6 6\n"
                   "v -170141183460314489226776631181521715200 2.938735877055718769921841e-39 0\n"
                   "f 1 2 3 4 5\nf 5 4 3 2 6\n",
                   {},
                   "odd.3do"})
          .Status,
      0);
  const std::string original = ReadFileBytes(dir + "/odd.3do");
  for (const char* format : {"obj", "off"}) {
    const std::string exported = std::string("odd2.") + format;
    ASSERT_EQ(RunTool(dir, {"export", "odd.3do", exported}).Status, 0) << format;
    const RunResult back = ImportModel(dir, {exported, std::nullopt, {}, "again.3do"});
    ASSERT_EQ(back.Status, 0) << back.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/again.3do"), original) << format;
  }
}

// STL and PLY by the extension or by --format; every format comes back as the same object
// (STL as triangles, which merging makes the polygons again).
TEST(ToolExport, EveryFormatComesBackAsTheSameObject) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  const std::string original = ReadFileBytes(top + "/examples/house.3do");
  // The first word is the output name and the rest are options. The extension .txt names no
  // format, so that row depends on --format.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"house.obj"},
                                             {"house.OFF"},
                                             {"house.stl"},
                                             {"house.ply"},
                                             {"house.txt", "--format", "ply"}}) {
    std::vector<std::string> command = {"export", top + "/examples/house.3do"};
    command.insert(command.end(), words.begin(), words.end());
    const RunResult out = RunTool(dir, command);
    ASSERT_EQ(out.Status, 0) << words[0] << out.Err;
    const RunResult back = ImportModel(dir, {words[0], std::nullopt, {}, "again.3do"});
    ASSERT_EQ(back.Status, 0) << words[0] << back.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/again.3do"), original) << words[0];
  }
  EXPECT_EQ(ReadFileBytes(dir + "/house.stl").rfind("solid ", 0), 0u);
  // The face count shows that PLY keeps the nine polygons whole, where STL has to split them into
  // triangles.
  EXPECT_NE(ReadFileBytes(dir + "/house.txt").find("element face 9\n"), std::string::npos);
  // An unknown format is an error in the command, status 2, unlike the status 1 of a file that
  // cannot be used. In the second command --format is refused although the extension .obj would
  // do.
  EXPECT_EQ(RunTool(dir, {"export", top + "/examples/house.3do", "house.dxf"}).Status, 2);
  EXPECT_EQ(
      RunTool(dir, {"export", top + "/examples/house.3do", "h.obj", "--format", "dxf"}).Status, 2);
}

// Two coplanar triangles stay two with --no-merge: the object's own polygons round-trip byte
// for byte through OBJ and OFF whatever they are.
TEST(ToolExport, KeptFacesRoundTripByteForByte) {
  const std::string dir = MakeTempDir();
  // The triangles 1 2 3 and 1 3 4 share the diagonal of a unit square at Z 1, so a plain import
  // would join them.
  ASSERT_EQ(ImportModel(dir, {"two.obj",
                              "v 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf 1 2 3\nf 1 3 4\n",
                              {"--no-merge"},
                              "two.3do"})
                .Status,
            0);
  const std::string original = ReadFileBytes(dir + "/two.3do");
  EXPECT_EQ(ReadObject(dir + "/two.3do").PolygonCount, 2);
  for (const char* name : {"two2.obj", "two2.off"}) {
    ASSERT_EQ(RunTool(dir, {"export", "two.3do", name}).Status, 0) << name;
    // The way back needs --no-merge too, since the exported file carries no sign that its faces
    // were kept apart.
    ASSERT_EQ(ImportModel(dir, {name, std::nullopt, {"--no-merge"}, "again.3do"}).Status, 0)
        << name;
    EXPECT_EQ(ReadFileBytes(dir + "/again.3do"), original) << name;
  }
  // The control case: the same exported file without the option gives one square, which shows that
  // the triangles could have been merged and that the option kept them.
  ASSERT_EQ(ImportModel(dir, {"two2.obj", std::nullopt, {}, "merged.3do"}).Status, 0);
  EXPECT_EQ(ReadObject(dir + "/merged.3do").PolygonCount, 1);
}

// What the editor refuses is not converted: export and render say why and write nothing.
TEST(ToolExport, FilesTheEditorRefusesAreNotConverted) {
  Object3D object;
  object.PolygonCount = 40;
  // Every polygon the array really has gets a valid number of points, leaving the count of 40 as
  // the only reason to refuse the file.
  for (Polygon& polygon : object.Polygons) {
    polygon.PointCount = 3;
  }
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/big.3do", std::string(bytes, bytes + ObjectFileSize));
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"export", "big.3do", "big.obj"}, {"render", "big.3do", "big.png"}}) {
    const RunResult run = RunTool(dir, words);
    EXPECT_EQ(run.Status, 1) << words[0];
    EXPECT_EQ(run.Err,
              "3dotool: big.3do: the editor refuses this file: Not an object file. Its polygon "
              "count is 40, over the limit of 30.\n");
    // The third word of either command is its output, which must not exist even as an empty file.
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + words[2])) << words[0];
  }
}

// A polygon of fewer than three points is no face in any format, and import would refuse it.
TEST(ToolExport, PolygonsOfFewerThanThreePointsAreLeftOut) {
  const std::string dir = MakeTempDir();
  Object3D object;
  object.PolygonCount = 4;
  for (int i = 0; i < 4; ++i) {
    // Polygon i gets i points, so the four have 0, 1, 2 and 3, and only the last is a face. Its
    // corners are (0, 0, 1), (1, 0, 2) and (0, 1, 3), which are not in one line.
    object.Polygons[i].PointCount = i;
    for (int j = 0; j < i; ++j) {
      object.Polygons[i].Points[j].Z = Real48FromText(std::to_string(j + 1));
      object.Polygons[i].Points[j].X = Real48FromText(std::to_string(j == 1 ? 1 : 0));
      object.Polygons[i].Points[j].Y = Real48FromText(std::to_string(j == 2 ? 1 : 0));
    }
  }
  uint8_t bytes[ObjectFileSize];
  EncodeObject(object, bytes);
  WriteFileBytes(dir + "/holey.3do", std::string(bytes, bytes + ObjectFileSize));
  for (const char* out : {"holey.off", "holey.obj", "holey.ply", "holey.stl"}) {
    const RunResult run = RunTool(dir, {"export", "holey.3do", out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Messages number polygons from 1, so index 0 is polygon 1. Comparing the whole text also
    // proves that the triangle, polygon 4, brings no warning, and the status stays 0 despite the
    // others.
    EXPECT_EQ(run.Err,
              "3dotool: holey.3do: warning: polygon 1 has no points; left out.\n"
              "3dotool: holey.3do: warning: polygon 2 has only 1 point; left out.\n"
              "3dotool: holey.3do: warning: polygon 3 has only 2 points; left out.\n");
    const RunResult back = RunTool(dir, {"import", out, "back.3do", "--force"});
    ASSERT_EQ(back.Status, 0) << back.Err;
    // Reading the export back proves that the short polygons were really dropped, as import would
    // have refused the file for any face of fewer than three points.
    EXPECT_EQ(ReadObject(dir + "/back.3do").PolygonCount, 1) << out;
  }
}

TEST(ToolExport, MissingInputFails) {
  const std::string dir = MakeTempDir();
  const RunResult run = RunTool(dir, {"export", "none.3do", "none.obj"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "3dotool: none.3do: No such file or directory.\n");
}

}  // namespace
