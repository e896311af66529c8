// The layout check that runs before every build: a probe file placed, for the check, into a
// library's folder is refused when it includes what that library may not reach.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/scenario.h"

namespace {

// Include keeps its own brackets or quotes, because it is written as it stands after "#include ".
struct Probe {
  const char* Folder;
  const char* Include;
  bool Allowed;
};

// GoogleTest finds this by argument lookup, so it must stay in Probe's namespace; without it a
// failing case would show the struct as raw bytes.
void PrintTo(const Probe& probe, std::ostream* out) {
  *out << probe.Folder << " " << probe.Include;
}

class LayoutCheck : public ::testing::TestWithParam<Probe> {};

// The probe stays in a temporary folder and the check is told which folder to judge it as, so the
// source tree is never touched. For "src/render" and <unistd.h>, the file holds the one line
// #include <unistd.h> and the script gets -DPROBE=src/render: followed by the file's path.
TEST_P(LayoutCheck, HoldsEachLibraryToWhatItBuildsOn) {
  const Probe& probe = GetParam();
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/probe.cpp", std::string("#include ") + probe.Include + "\n");
  // CMake reads its arguments in order, so the -D definitions have to come before -P for the
  // script to see them.
  const RunResult run =
      RunProgram({TESSALOOM_CMAKE, "-DLAYOUT=" TESSALOOM_LAYOUT_FILE, "-DTOP=" TESSALOOM_SOURCE_DIR,
                  std::string("-DPROBE=") + probe.Folder + ":" + dir + "/probe.cpp", "-P",
                  TESSALOOM_SOURCE_DIR "/cmake/check_layout.cmake"},
                 dir);
  // A negative status would also satisfy the "not 0" test below, so it is ruled out first;
  // otherwise a run that gave no proper exit status could pass for a refusal.
  ASSERT_GE(run.Status, 0);
  const std::string& err = run.Err;
  if (probe.Allowed) {
    EXPECT_EQ(run.Status, 0) << err;
  } else {
    EXPECT_NE(run.Status, 0);
    // A non-zero status alone could come from an error in the script itself. The message must name
    // the probe and the folder it was judged as, which ties the refusal to this include.
    EXPECT_NE(err.find("probe.cpp (as part of " + std::string(probe.Folder) + "): includes"),
              std::string::npos)
        << err;
  }
}

// Several headers appear with both answers: <SDL.h> is allowed in src/platform/window and refused
// in src/platform/graph, so the verdict has to depend on the folder and not on the header alone. A
// new rule is best given a row of each kind, since a check that refused everything would pass the
// refused rows. Cases are named by their index from 0, because folders and includes hold slashes
// and quotes that a test name may not; a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Probes, LayoutCheck,
    ::testing::Values(Probe{"src/platform/window", "<SDL.h>", true},
                      Probe{"src/platform/graph", "<SDL.h>", false},
                      Probe{"src/platform/launch", "<SDL2/SDL_video.h>", false},
                      Probe{"src/platform/png", "<png.h>", true},
                      Probe{"src/platform/headless", "<png.h>", false},
                      Probe{"src/platform/window", "<png.h>", false},
                      Probe{"src/platform/graph", "\"platform/headless/key_script.h\"", false},
                      Probe{"src/platform/graph", "\"platform/picture/picture_fit.h\"", false},
                      Probe{"src/platform/graph", "\"platform/launch/launcher.h\"", false},
                      Probe{"src/platform/graph", "\"platform/pc/keyboard.h\"", true},
                      Probe{"src/model", "\"platform/graph/graph.h\"", false},
                      Probe{"src/render", "\"viewer/view_object.h\"", false},
                      Probe{"src/app", "\"model/real48.h\"", true},
                      Probe{"src/render", "<unistd.h>", false},
                      Probe{"src/platform/pc", "<sys/stat.h>", true},
                      Probe{"tools/3dotool", "\"platform/png/png_writer.h\"", false},
                      Probe{"tools/3dotool/render", "\"platform/png/png_writer.h\"", true},
                      Probe{"src/platform/picture", "<SDL.h>", false},
                      Probe{"src/platform/window", "<X11/Xlib.h>", true},
                      Probe{"src/platform/launch", "<X11/Xlib.h>", false},
                      Probe{"src/platform/window", "\"platform/picture/page_picture.h\"", true},
                      Probe{"tools/3dotool", "\"platform/window/window_display.h\"", false},
                      // The model engine: a reader knows no command, the mesh no reader, and
                      // the system knows no engine; only the module sees the outside libraries.
                      Probe{"tools/3dotool", "\"engine/reading/model_reader.h\"", true},
                      Probe{"src/engine/reading", "\"3dotool/commands.h\"", false},
                      Probe{"src/engine/reading", "\"engine/mesh/indexed_mesh.h\"", true},
                      Probe{"src/engine/mesh", "\"engine/reading/obj_reader.h\"", false},
                      Probe{"src/engine/reduction", "\"engine/reading/model_reader.h\"", false},
                      Probe{"src/engine/writing", "\"engine/reduction/model_fit.h\"", false},
                      Probe{"src/app", "\"engine/mesh/indexed_mesh.h\"", false},
                      Probe{"src/render", "\"engine/writing/mesh_writer.h\"", false},
                      Probe{"src/platform/files", "\"engine/reading/byte_stream.h\"", false},
                      // A header that is not there yet is judged by its folder all the same.
                      Probe{"src/render", "\"engine/writing/not_yet_written.h\"", false},
                      Probe{"src/engine/mesh", "<assimp/scene.h>", false},
                      Probe{"src/engine/outside/module", "<assimp/scene.h>", true},
                      Probe{"src/engine/outside/module", "\"engine/mesh/indexed_mesh.h\"", false}),
    [](const ::testing::TestParamInfo<Probe>& info) { return std::to_string(info.index); });

}  // namespace
