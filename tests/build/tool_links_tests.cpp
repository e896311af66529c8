// 3dotool draws and writes pictures as the window shows them without the window: it runs where
// no desktop library is installed, and so is linked to none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The shared libraries a program names, as readelf lists them.
std::string NeededLibraries(const std::string& program) {
  std::string out;
  if (FILE* pipe = popen(("readelf -d '" + program + "' 2>/dev/null").c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
      const std::string line = buffer;
      if (line.find("(NEEDED)") != std::string::npos) {
        out += line;
      }
    }
    pclose(pipe);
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
