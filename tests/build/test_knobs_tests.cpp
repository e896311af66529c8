// The tests' knobs are the tests' own builds' (tests/knobs): the programs a user runs, and so
// the package, ignore them. A save asked to stall for ten minutes finishes at once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/menu_keys.h"
#include "support/sample_objects.h"
#include "support/scenario.h"

namespace {

const Environment Stalled = {{"TESSALOOM_SAVE_STALL_MS", "600000"}};
constexpr auto Limit = std::chrono::seconds(60);

TEST(TestKnobs, TheProgramsIgnoreTheStall) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", ObjectFileBytes(SampleCube(100, 1)));
  WriteFileBytes(dir + "/keys",
                 Start + LoadEntry + ChooseEntry(1) + SaveKeys("saved.3do") + QuitEntry);
  const RunResult editor =
      RunProgram({TESSALOOM_EXE, "--headless", "--keys", "keys"}, dir, Stalled, Limit);
  EXPECT_EQ(editor.Status, 0) << editor.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/saved.3do"), ReadFileBytes(dir + "/cube.3do"));
  const RunResult tool =
      RunProgram({THREEDOTOOL_EXE, "export", "cube.3do", "cube.obj"}, dir, Stalled, Limit);
  EXPECT_EQ(tool.Status, 0) << tool.Err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/cube.obj"));
}

}  // namespace
