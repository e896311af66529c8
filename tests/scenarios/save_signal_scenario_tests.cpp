// Real signals sent to real processes held in the middle of a save (the tests' builds'
// TESSALOOM_SAVE_STALL_MS), and the leftovers of a process killed outright.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "support/menu_keys.h"
#include "support/sample_objects.h"
#include "support/scenario.h"
#include "support/stalled_save.h"

namespace {

const std::string Loaded = ObjectFileBytes(SampleCube(100, 1));
const std::string Old = ObjectFileBytes(SampleCube(100, 2));
const std::string SaveOverOld = Start + "<Down><Enter><Enter>" + SaveKeys("old.3do") + QuitEntry;

// A folder with the object to load first and the file the save replaces.
std::string EditorFolder() {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", Loaded);
  WriteFileBytes(dir + "/old.3do", Old);
  WriteFileBytes(dir + "/.keys", SaveOverOld);
  return dir;
}

StartedProgram StartStalledEditor(const std::string& dir) {
  return StartProgram({TESSALOOM_KNOBS_EXE, "--headless", "--keys", ".keys"}, dir, SaveStalled);
}

TEST(SaveSignals, EachSignalRemovesTheTemporaryFileAndEndsTheProgramByIt) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string dir = EditorFolder();
    const StartedProgram editor = StartStalledEditor(dir);
    ASSERT_FALSE(AwaitTemporaryFile(dir, ObjectFileSize / 2).empty());
    kill(editor.Pid, signal);
    const RunResult end = FinishProgram(editor, std::chrono::seconds(20));
    EXPECT_FALSE(end.TimedOut);
    EXPECT_EQ(end.Signal, signal);  // the default action's status, as the parent sees it
    EXPECT_EQ(ReadFileBytes(dir + "/old.3do"), Old);
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{".keys", "cube.3do", "old.3do"}));
  }
}

TEST(SaveSignals, TheToolsWriteIsGuardedAlike) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", Loaded);
  const StartedProgram tool =
      StartProgram({THREEDOTOOL_KNOBS_EXE, "render", "cube.3do", "out.png"}, dir, SaveStalled);
  ASSERT_FALSE(AwaitTemporaryFile(dir, 1).empty());
  kill(tool.Pid, SIGTERM);
  const RunResult end = FinishProgram(tool, std::chrono::seconds(20));
  EXPECT_EQ(end.Signal, SIGTERM);
  EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"cube.3do"}));
}

// Killed outright, a save leaves its temporary file; a later save in the folder removes it once
// it is minutes old, but not while the process that writes it holds its lock, even when another
// process saves beside it.
TEST(SaveSignals, LeftoverOfAKilledSaveGoesWithTheNextSaveOnceItsProcessIsGone) {
  const std::string dir = EditorFolder();
  const StartedProgram editor = StartStalledEditor(dir);
  const std::string temporary = AwaitTemporaryFile(dir, ObjectFileSize / 2);
  ASSERT_FALSE(temporary.empty());
  const struct timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir + "/" + temporary).c_str(), hourAgo, 0), 0);
  WriteFileBytes(dir + "/part.obj", "v 0 0 1\nv 1 0 1\nv 0 1 1\nf 1 2 3\n");
  const RunResult during = RunProgram({THREEDOTOOL_EXE, "import", "part.obj", "a.3do"}, dir, {},
                                      std::chrono::seconds(20));
  EXPECT_EQ(during.Status, 0) << during.Err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + temporary)) << "removed while its save ran";
  kill(editor.Pid, SIGKILL);
  const RunResult killed = FinishProgram(editor, std::chrono::seconds(20));
  ASSERT_EQ(killed.Signal, SIGKILL);
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + temporary));
  const RunResult after = RunProgram({THREEDOTOOL_EXE, "import", "part.obj", "b.3do"}, dir, {},
                                     std::chrono::seconds(20));
  EXPECT_EQ(after.Status, 0) << after.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/old.3do"), Old);
  EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{".keys", "a.3do", "b.3do", "cube.3do",
                                                    "old.3do", "part.obj"}));
}

}  // namespace
