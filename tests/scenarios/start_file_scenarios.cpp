// An object file named on the command line, as a file manager or a user's shell names one: loaded
// at start as Load Object loads one, refused with the same notice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "scenarios/main_menu_keys.h"
#include "support/menu_shots.h"
#include "support/sample_objects.h"
#include "support/scenario.h"
#include "support/unprivileged.h"

namespace {

const std::string Cube = ObjectFileBytes(SampleCube(100, 5));

void PutFile(const std::string& path, const std::string& bytes, mode_t mode) {
  WriteFileBytes(path, bytes);
  chmod(path.c_str(), mode);
}

// A read-only object, as every installed example is for a user: it loads, named or picked (the
// first of ro.3do and zcopy.3do in the file list), and Save still refuses to replace it.
TEST(StartFile, ReadOnlyFileLoadsAndStaysUnchanged) {
  const std::string dir = MakeSharedTempDir();
  PutFile(dir + "/ro.3do", Cube, 0444);
  const std::string keys = Start + SaveKeys("zcopy.3do") + SaveKeys("ro.3do") + "<shot kept>x" +
                           "<Down><Enter><Enter>" + SaveKeys("picked.3do") + QuitEntry;
  RunResult run = RunScenarioUnprivileged({keys, dir, {}, {dir + "/ro.3do"}});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/zcopy.3do"), Cube);
  EXPECT_EQ(ReadFileBytes(dir + "/picked.3do"), Cube);
  EXPECT_TRUE(NoticeShows(run.LoadShot("kept"), "Sorry, Can't Save Object. (Permission denied.)"));
  EXPECT_EQ(ReadFileBytes(dir + "/ro.3do"), Cube);
}

// A refused file shows the load's notice, its key is read, and the main menu follows with no
// object: Save is refused.
TEST(StartFile, RefusedFileShowsTheNoticeAndLeavesNoObject) {
  const struct {
    const char* Name;
    const char* Bytes;
    mode_t Mode;
    const char* Notice;
  } cases[] = {{"missing/cube.3do", nullptr, 0, "(No such file or directory.)"},
               {"hidden.3do", "x", 0, "(Permission denied.)"},
               {"short.3do", "\x02", 0644, "(Not an object file.)"}};
  for (const auto& c : cases) {
    const std::string dir = MakeSharedTempDir();
    if (c.Bytes != nullptr) {
      PutFile(dir + "/" + c.Name, c.Bytes, c.Mode);
    }
    const std::string keys =
        Start + "<shot notice>x<shot menu>" + SaveEntry + "<shot refused>x" + QuitEntry;
    RunResult run = RunScenarioUnprivileged({keys, dir, {}, {c.Name}});
    ASSERT_EQ(run.Status, 0) << c.Name << run.Err;
    EXPECT_TRUE(
        NoticeShows(run.LoadShot("notice"), std::string("Sorry, Can't Load Object. ") + c.Notice))
        << c.Name;
    EXPECT_EQ(HighlightedEntry(run.LoadShot("menu"), MainMenuBox()), 1) << c.Name;
    EXPECT_TRUE(NoticeShows(run.LoadShot("refused"), "Try Loading or Creating an Object first."))
        << c.Name;
  }
}

}  // namespace
