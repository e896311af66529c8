// 3dotool draws and writes pictures as the window shows them without the window: it runs where
// no desktop library is installed, and so is linked to none.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/scenario.h"

namespace {

// The shared libraries a program names, as readelf lists them.
std::string NeededLibraries(const std::string& program) {
  std::istringstream listing(RunProgram({"readelf", "-d", program}, MakeTempDir()).Out);
  std::string out;
  for (std::string line; std::getline(listing, line);) {
    if (line.find("(NEEDED)") != std::string::npos) {
      out += line + "\n";
    }
  }
  return out;
}

TEST(ToolLinks, TheToolNeedsNoSdlTheEditorDoes) {
  const std::string tool = NeededLibraries(THREEDOTOOL_EXE);
  const std::string editor = NeededLibraries(TESSALOOM_EXE);
  if (editor.empty()) {
    GTEST_SKIP() << "readelf cannot list the programs' libraries";
  }
  EXPECT_NE(editor.find("libSDL2"), std::string::npos) << editor;
  EXPECT_NE(tool.find("libpng"), std::string::npos) << tool;
  EXPECT_EQ(tool.find("libSDL2"), std::string::npos) << tool;
}

}  // namespace
