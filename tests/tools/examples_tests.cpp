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

}  // namespace
