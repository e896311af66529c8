// 3dotool info, and the tool's command line.
#include <gtest/gtest.h>

#include "support/sample_objects.h"
#include "support/tool_run.h"

namespace {

// Runs the tool's info command on files built in a fresh temporary folder and compares what it
// prints: a full report, refusals, a warning and an empty object. The last test leaves info and
// checks the command line itself. Here the two faces share points 1 and 2, which count once for
// each face: 4 + 3 = 7 points, not the 5 vertices. The expected load depth is half the centroid's
// Z, 100.857 / 2 = 50.43.
TEST(ToolInfo, TellsCountsBoxCentroidAndLoadDepth) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(ImportModel(dir, {"in.obj",
                              "v 0 0 100\nv 4 0 100\nv 4 2 100\nv 0 2 100\nv 1 1 106\n"
                              "f 1 2 3 4\nf 1 2 5\n",
                              {},
                              "a.3do"})
                .Status,
            0);
  const RunResult run = RunTool(dir, {"info", "a.3do"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // The centroid is 13/7, 5/7 and 706/7 in the 6-byte real; every point of each polygon counts.
  EXPECT_EQ(run.Out,
            "a.3do: 6002 bytes of an object record\n"
            "polygons: 2\n"
            "  polygon 1: 4 points\n"
            "  polygon 2: 3 points\n"
            "points: 7 in all\n"
            "bounding box: X 0 to 4, Y 0 to 2, Z 100 to 106\n"
            "centroid: X 1.857142857143117, Y 0.7142857142853245, Z 100.85714285715949\n"
            "projection depth on load: 50.428571428579744\n");
}

// What the editor's Load Object refuses, info tells as refused, with the notice's reason and
// what in the file makes it so, and no load depth.
TEST(ToolInfo, FilesTheEditorRefusesAreToldAsRefused) {
  // One over the limit of 30 polygons, the smallest count that must be refused.
  Object3D tooMany;
  tooMany.PolygonCount = 31;
  Object3D tooManyPoints;
  tooManyPoints.PolygonCount = 5;
  // Index 4 is the last polygon that a count of 5 takes in, so its point count is checked; the
  // message numbers polygons from 1 and calls it polygon 5.
  tooManyPoints.Polygons[4].PointCount = 12;
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Detail;
  } cases[] = {
      {"short.3do", std::string("\x02\x00", 2),
       "It has only 2 bytes, fewer than the 6002 of an object record."},
      {"many.3do", ObjectFileBytes(tooMany), "Its polygon count is 31, over the limit of 30."},
      {"points.3do", ObjectFileBytes(tooManyPoints) + "tail",
       "Polygon 5 has a point count of 12, over the limit of 11."},
  };
  const std::string dir = MakeTempDir();
  for (const auto& c : cases) {
    WriteFileBytes(dir + "/" + c.Name, c.Bytes);
    const RunResult run = RunTool(dir, {"info", c.Name});
    // A refused object is still a successful report: info ends with 0 and tells the refusal on its
    // standard output.
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The whole output is compared, so points.3do, which is also too long, must give the refusal
    // alone, with no length warning after it.
    EXPECT_EQ(run.Out, std::string(c.Name) +
                           ": the editor refuses this file: Not an object file. " + c.Detail +
                           "\n");
  }
}

TEST(ToolInfo, LongerFileAndPolygonsPastTheCountAreTaken) {
  Object3D object;
  object.PolygonCount = 1;
  // Exactly the limit of 11 points, which is still taken.
  object.Polygons[0].PointCount = 11;
  object.Polygons[4].PointCount = 65535;  // past the count: may hold anything
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/long.3do", ObjectFileBytes(object) + "tail");
  const RunResult run = RunTool(dir, {"info", "long.3do"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // The size told is that of the record, 6002, though the four bytes of the tail make the file
  // 6006 long.
  EXPECT_NE(run.Out.find("long.3do: 6002 bytes of an object record\npolygons: 1\n"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("projection depth on load: 0\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("warning: longer than 6002 bytes"), std::string::npos) << run.Out;
}

TEST(ToolInfo, EmptyObjectHasNoBox) {
  const std::string dir = MakeTempDir();
  // All zero bytes give a polygon count of 0, and the file has exactly the record's length, so
  // neither a refusal nor a length warning is due.
  WriteFileBytes(dir + "/empty.3do", std::string(ObjectFileSize, '\0'));
  const RunResult run = RunTool(dir, {"info", "empty.3do"});
  ASSERT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("bounding box: none (no points)\n"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("warning"), std::string::npos) << run.Out;
}

TEST(ToolCommandLine, HelpVersionAndUsageErrors) {
  const std::string dir = MakeTempDir();
  RunResult run = RunTool(dir, {"--help"});
  EXPECT_EQ(run.Status, 0);
  // rfind with position 0 can match only at the start, so the usage text must open the output.
  EXPECT_EQ(run.Out.rfind("Usage: 3dotool COMMAND", 0), 0u) << run.Out;
  run = RunTool(dir, {"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, std::string("3dotool ") + TESSALOOM_VERSION + "\n");
  // The folder stays empty, so status 2 has to come from the words alone, before a named file is
  // missed.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"shrink", "a.3do"},
      {"info"},
      {"info", "a.3do", "b.3do"},
      {"import", "a.obj"},
      {"import", "a.obj", "b.3do", "--fat"},
      {"import", "a.obj", "b.3do", "--fit", "--fit"},
      {"export", "a.3do", "b.txt"},
  };
  for (const auto& words : wrong) {
    run = RunTool(dir, words);
    // The first case has no words at all, so words[0] may be read only after the check for empty.
    EXPECT_EQ(run.Status, 2) << (words.empty() ? "" : words[0]);
    EXPECT_NE(run.Err.find("Try '3dotool --help'."), std::string::npos) << run.Err;
  }
}

}  // namespace
