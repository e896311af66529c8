// The example objects: made from their sources by the tool, and within the limits.
#include <gtest/gtest.h>

#include "support/example_objects.h"
#include "support/tool_run.h"

namespace {

const auto& Examples = ExampleObjectNames;

TEST(Examples, EachIsItsSourceImportedWithFit) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  for (const char* name : Examples) {
    const std::string source = top + "/examples/sources/" + name + ".obj";
    const RunResult run = RunTool(dir, {"import", source, "made.3do", "--fit"});
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/made.3do"), ReadFileBytes(top + "/examples/" + name + ".3do"))
        << name << ": run tools/make_examples.py again";
  }
}

// The same objects from the other formats the generator writes: the house as triangles in STL,
// which merging makes its polygons again, and the dodecahedron in PLY.
TEST(Examples, OtherFormatsGiveTheSameObjectFiles) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  for (const char* name : {"house.stl", "dodeca.ply"}) {
    const std::string source = top + "/examples/sources/" + name;
    const RunResult run = RunTool(dir, {"import", source, "made.3do", "--fit"});
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
    const std::string object = std::string(name).substr(0, std::string(name).find('.'));
    EXPECT_EQ(ReadFileBytes(dir + "/made.3do"), ReadFileBytes(top + "/examples/" + object + ".3do"))
        << name << ": run tools/make_examples.py again";
  }
}

}  // namespace
