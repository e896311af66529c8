#include <gtest/gtest.h>

#include <filesystem>

namespace {

// scripts/run.sh, the measuring scripts and the README run build/tessaloom and build/3dotool.
TEST(ProgramPlace, BothProgramsAreAtTheTopOfTheBuildFolder) {
  const std::filesystem::path top = std::filesystem::path(TESSALOOM_LAYOUT_FILE).parent_path();
  EXPECT_EQ(std::filesystem::path(TESSALOOM_EXE), top / "tessaloom");
  EXPECT_EQ(std::filesystem::path(THREEDOTOOL_EXE), top / "3dotool");
}

}  // namespace
