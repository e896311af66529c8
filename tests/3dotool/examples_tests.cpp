// The example objects: made from their sources by the tool, and within the limits.
#include <gtest/gtest.h>

#include "support/example_objects.h"
#include "support/tool_run.h"

namespace {

const auto& Examples = ExampleObjectNames;

// Each from its OBJ source, and the same objects from the other formats the generator writes:
// the house as triangles in STL, which merging makes its polygons again, and the dodecahedron
// in PLY.
TEST(Examples, EachIsItsSourcesImportedWithFit) {
  const std::string top = TESSALOOM_SOURCE_DIR;
  const std::string dir = MakeTempDir();
  std::vector<std::pair<std::string, std::string>> sources = {{"house.stl", "house"},
                                                              {"dodeca.ply", "dodeca"}};
  for (const char* name : Examples) {
    sources.push_back({std::string(name) + ".obj", name});
  }
  for (const auto& [source, object] : sources) {
    const RunResult run = ImportModel(
        dir, {top + "/examples/sources/" + source, std::nullopt, {"--fit"}, "made.3do"});
    ASSERT_EQ(run.Status, 0) << source << ": " << run.Err;
    EXPECT_EQ(ReadFileBytes(dir + "/made.3do"), ReadFileBytes(top + "/examples/" + object + ".3do"))
        << source << ": run tools/make_examples.py again";
  }
}

}  // namespace
