// Saves that meet a failing file system for real: a disk that fills during the save and a
// process killed in the middle of one. (A read-only folder, a name that is a folder and a
// missing folder are in object_file_scenario_tests.cpp.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "app/load_dialog.h"
#include "app/startup.h"
#include "knobs/write_knobs.h"
#include "platform/files/read_file_start.h"
#include "platform/pc/dir_search.h"
#include "support/files.h"
#include "support/in_process.h"
#include "support/menu_keys.h"
#include "support/menu_shots.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/scenario.h"
#include "support/stalled_save.h"
#include "support/temp_folder.h"

namespace {

const std::string LoadFirst = LoadEntry + ChooseEntry(1);
const std::string LoadSecond = LoadEntry + ChooseEntry(2);
const std::string Loaded = ObjectFileBytes(SampleCube(100, 1));
const std::string Old = ObjectFileBytes(SampleCube(100, 2));
constexpr int Page = 4096;

// What the Load dialog would list in the folder: the platform's search for "*.3do*".
std::vector<std::string> ListedForLoad(const std::string& dir) {
  const std::string previous = std::filesystem::current_path().string();
  EXPECT_EQ(chdir(dir.c_str()), 0);
  std::vector<std::string> names;
  SearchRecord record;
  for (SearchFirst(ObjectFilePattern, faArchive, record); SearchResult == 0; SearchNext(record)) {
    names.push_back(record.Name);
  }
  EXPECT_EQ(chdir(previous.c_str()), 0);
  return names;
}

bool MatchesObjectPattern(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find(".3do") != std::string::npos;
}

// A tmpfs of a few pages of its own, when the test may mount one (the super-user, and a kernel
// or container that lets it). Unmounted when it goes.
class SmallDisk {
 public:
  SmallDisk(const std::string& path, int pages) : path_(path) {
    const std::string size = "size=" + std::to_string(pages * Page);
    mounted_ =
        geteuid() == 0 && mount("tessaloom-test", path.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) {
      umount2(path_.c_str(), MNT_DETACH);
    }
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string path_;
  bool mounted_ = false;
};

// Fills the disk holding the folder with one file, then frees one page of it: a record of 6002
// bytes then finds room for its first page only.
void FillAllButOnePage(const std::string& folder) {
  const std::string filler = folder + "/filler";
  FILE* out = std::fopen(filler.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  const std::string chunk(Page, 'f');
  while (std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() && std::fflush(out) == 0) {
  }
  std::fclose(out);
  const auto size = std::filesystem::file_size(filler);
  ASSERT_GE(size, static_cast<uintmax_t>(Page));
  std::filesystem::resize_file(filler, size - Page);
}

// What the disk-full run shows: its exit status, its error output and the shots "over" and "new".
struct DiskRun {
  int Status = -1;
  std::string Err;
  Picture Over;
  Picture New;
};

// The run in the folder: the real program when the disk is real, otherwise the program in this
// process with the file layer's write-failure hook failing the write after one page.
DiskRun RunOnDisk(const std::string& dir, const std::string& keys, bool realDisk) {
  if (realDisk) {
    const RunResult run = RunScenario({keys, dir, {}, {}});
    return {run.Status, run.Err, run.Shot("over"), run.Shot("new")};
  }
  const std::string previous = std::filesystem::current_path().string();
  EXPECT_EQ(chdir(dir.c_str()), 0);
  SetWriteFailureAfter(Page);
  const InProcessRun run = RunInProcess(ProgramMain, keys, Ending::Any);
  SetWriteFailureAfter(-1);
  EXPECT_EQ(chdir(previous.c_str()), 0);
  return {run.Status, "", run.Shot("over"), run.Shot("new")};
}

// Starts the program headless in dir on these keys, with the save stalled half way.
StartedProgram StartStalledSave(const std::string& dir, const std::string& keys) {
  WriteFileBytes(dir + "/.keys", keys);
  return StartProgram({TESSALOOM_KNOBS_EXE, "--headless", "--keys", ".keys", "--shots", "."}, dir,
                      SaveStalled);
}

}  // namespace

TEST(SaveFaults, DiskFullDuringTheSaveKeepsTheOldFileAndLeavesNoPart) {
  const std::string dir = MakeTempDir();
  const std::string disk = dir + "/disk";
  std::filesystem::create_directory(disk);
  SmallDisk small(disk, 8);
  const bool realDisk = small.Mounted();
  RecordProperty("disk", realDisk ? "a tmpfs of 8 pages" : "the write-failure hook");
  std::printf("disk full: %s\n", realDisk ? "a tmpfs of 8 pages, filled" : "write-failure hook");
  WriteFileBytes(dir + "/cube.3do", Loaded);
  WriteFileBytes(disk + "/old.3do", Old);
  if (realDisk) {
    FillAllButOnePage(disk);
  }
  const std::string keys = Start + LoadFirst + SaveKeys("disk/old.3do") + "<shot over>x" +
                           SaveKeys("disk/new.3do") + "<shot new>x" + QuitEntry;
  const DiskRun run = RunOnDisk(dir, keys, realDisk);
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string notice = "Sorry, Can't Save Object. (No space left on device.)";
  EXPECT_TRUE(NoticeShows(run.Over, notice));
  EXPECT_TRUE(NoticeShows(run.New, notice));
  EXPECT_EQ(ReadFileBytes(disk + "/old.3do"), Old);
  const std::vector<std::string> left = realDisk ? std::vector<std::string>{"filler", "old.3do"}
                                                 : std::vector<std::string>{"old.3do"};
  EXPECT_EQ(NamesIn(disk), left);
}

TEST(SaveFaults, ProgramKilledInTheSaveLeavesTheOldFileWholeAndNothingLoadLists) {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/new.3do", Loaded);
  WriteFileBytes(dir + "/old.3do", Old);
  const StartedProgram editor =
      StartStalledSave(dir, Start + LoadFirst + SaveKeys("old.3do") + QuitEntry);
  ASSERT_GT(editor.Pid, 0);
  const std::string temporary = AwaitTemporaryFile(dir, ObjectFileSize / 2);
  kill(editor.Pid, SIGKILL);
  const RunResult killed = FinishProgram(editor);
  ASSERT_FALSE(temporary.empty()) << "the save never reached its half";
  ASSERT_EQ(killed.Signal, SIGKILL) << killed.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/old.3do"), Old);
  // The half-written record stays behind under a name no object pattern matches.
  std::printf("killed in the save: left %s of %ju bytes\n", temporary.c_str(),
              std::filesystem::file_size(dir + "/" + temporary));
  EXPECT_EQ(NamesIn(dir), std::vector<std::string>({".keys", temporary, "new.3do", "old.3do"}));
  EXPECT_FALSE(MatchesObjectPattern(temporary));
  EXPECT_EQ(ListedForLoad(dir), std::vector<std::string>({"new.3do", "old.3do"}));
  // The next run loads the old file as it was.
  const RunResult again =
      RunScenario({Start + LoadSecond + SaveKeys("copy.3do") + QuitEntry, dir, {}, {}});
  ASSERT_EQ(again.Status, 0) << again.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/copy.3do"), Old);
}
