// 3dotool draws and writes pictures as the window shows them without the window: it runs where
// no desktop library is installed, and so is linked to none. The outside libraries of its import
// are in a module of its own, opened only by the runs that need them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/files.h"
#include "support/model_fixtures.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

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

TEST(ToolLinks, OnlyTheToolsModuleNeedsTheOutsideLibraries) {
  const std::string tool = NeededLibraries(THREEDOTOOL_EXE);
  const std::string module = NeededLibraries(THREEDOTOOL_MODULE);
  if (tool.empty()) {
    GTEST_SKIP() << "readelf cannot list the programs' libraries";
  }
  for (const char* library : {"libassimp", "libmeshoptimizer"}) {
    EXPECT_EQ(tool.find(library), std::string::npos) << tool;
    EXPECT_NE(module.find(library), std::string::npos) << module;
  }
}

// A tool without its module still reads its own formats, and says why it cannot read the others
// or simplify.
TEST(ToolLinks, WithoutItsModuleTheToolSaysWhatItCannotDo) {
  const std::string dir = MakeTempDir();
  const std::filesystem::path tool = std::filesystem::path(dir) / "3dotool";
  std::filesystem::copy_file(THREEDOTOOL_EXE, tool);
  WriteFileBytes(dir + "/model.gltf", TriangleGltf());
  WriteFileBytes(dir + "/sphere.obj", SphereObj());
  const RunResult own = RunProgram({tool.string(), "import", "sphere.obj", "out.3do"}, dir);
  EXPECT_NE(own.Err.find("read 320 faces"), std::string::npos) << own.Err;
  const RunResult other = RunProgram({tool.string(), "import", "model.gltf", "out.3do"}, dir);
  EXPECT_EQ(other.Status, 1);
  EXPECT_NE(other.Err.find("model.gltf: not a model this tool reads without the model library, "
                           "which could not be loaded (3dotool-outside.so: "),
            std::string::npos)
      << other.Err;
  const RunResult reduce =
      RunProgram({tool.string(), "import", "sphere.obj", "out.3do", "--reduce"}, dir);
  EXPECT_EQ(reduce.Status, 1);
  EXPECT_NE(reduce.Err.find("--reduce needs a simplifier, which could not be loaded"),
            std::string::npos)
      << reduce.Err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.3do"));
}

}  // namespace
