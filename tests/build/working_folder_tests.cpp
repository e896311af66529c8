// The programs take no library and no module from the folder they are run in: a shared object
// planted there under the name of one they load would run its code in them. Every run path
// entry of a built program is absolute or starts at the program's own folder ($ORIGIN); an
// empty or relative one is searched from the current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/model_fixtures.h"
#include "support/scenario.h"

namespace {

// The value of a readelf -d line's "[...]": a library's name, a run path.
std::vector<std::string> DynamicEntries(const std::string& program, const std::string& tag) {
  std::istringstream listing(RunProgram({"readelf", "-d", program}, MakeTempDir()).Out);
  std::vector<std::string> values;
  for (std::string line; std::getline(listing, line);) {
    const size_t open = line.find('[');
    if (line.find("(" + tag + ")") != std::string::npos && open != std::string::npos) {
      values.push_back(line.substr(open + 1, line.rfind(']') - open - 1));
    }
  }
  return values;
}

const std::vector<std::string> Programs = {TESSALOOM_EXE,       THREEDOTOOL_EXE,
                                           THREEDOTOOL_MODULE,  THREEDOTOOL_INSTALLED_EXE,
                                           TESSALOOM_KNOBS_EXE, THREEDOTOOL_KNOBS_EXE};

TEST(WorkingFolder, EveryRunPathEntryIsAbsoluteOrFromTheProgramsFolder) {
  if (DynamicEntries(TESSALOOM_EXE, "NEEDED").empty()) {
    GTEST_SKIP() << "readelf cannot list the programs' libraries";
  }
  for (const std::string& program : Programs) {
    for (const char* tag : {"RUNPATH", "RPATH"}) {
      for (const std::string& path : DynamicEntries(program, tag)) {
        std::istringstream entries(path + ":");  // a trailing empty entry is one too
        for (std::string entry; std::getline(entries, entry, ':');) {
          EXPECT_TRUE(entry.rfind("$ORIGIN", 0) == 0 || entry.rfind('/', 0) == 0)
              << program << " has the " << tag << " " << path;
        }
      }
    }
  }
}

TEST(WorkingFolder, NothingPlantedInItIsLoaded) {
  const std::string dir = MakeTempDir();
  // Every library the programs name, and the tool's module, as the planted object.
  std::vector<std::string> names = {"3dotool-outside.so"};
  for (const char* program : {TESSALOOM_EXE, THREEDOTOOL_EXE}) {
    for (const std::string& library : DynamicEntries(program, "NEEDED")) {
      names.push_back(library);
    }
  }
  for (const std::string& name : names) {
    std::filesystem::copy_file(PLANTED_LIBRARY, dir + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  WriteFileBytes(dir + "/model.gltf", TriangleGltf());
  // A copy of the tool without its module looks for it beside itself only.
  std::filesystem::create_directory(dir + "/alone");
  std::filesystem::copy_file(THREEDOTOOL_EXE, dir + "/alone/3dotool");
  struct Case {
    std::vector<std::string> Args;
    int Status;
  };
  const Case cases[] = {
      {{TESSALOOM_EXE, "--version"}, 0},
      {{THREEDOTOOL_EXE, "--version"}, 0},
      {{THREEDOTOOL_EXE, "import", "model.gltf", "model.3do"}, 0},
      {{dir + "/alone/3dotool", "import", "model.gltf", "alone.3do"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
    const RunResult run = RunProgram(c.Args, dir);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/planted-library-loaded")) << run.Err;
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "/model.3do"));
}

}  // namespace
