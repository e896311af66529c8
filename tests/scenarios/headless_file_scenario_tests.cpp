// The files of a headless run from outside: the key script it reads (only a regular file, at
// most 16 MiB, strictly UTF-8) and the shots it writes (replacing a link rather than writing
// through it; a shot that cannot be written ends the run with exit status 1).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/startup.h"
#include "knobs/write_knobs.h"
#include "support/in_process.h"
#include "support/menu_keys.h"
#include "support/picture.h"
#include "support/sample_objects.h"
#include "support/scenario.h"
#include "support/small_disk.h"

namespace {

// Runs the program as a child process on key scripts written to a fresh temporary folder, then
// judges it by its exit status, its error output and what it left on disk. Names are relative to
// that folder, which RunHeadless passes as the run's working directory. The statuses told apart
// are 0 for a Quit, 1 for a shot that could not be written, 2 for a refused key script and 3 for a
// script that ran out of keys. Only the full-disk test may run the program inside the test process
// instead.
const std::string MenuThenQuit = Start + "<shot menu>" + QuitEntry;

RunResult RunHeadless(const std::string& dir, const std::string& keys,
                      const std::string& shots = ".") {
  // The limit of 30 seconds turns a run that hangs, for example on opening a FIFO that nobody else
  // has open, into one reported as TimedOut.
  return RunProgram({TESSALOOM_EXE, "--headless", "--keys", keys, "--shots", shots}, dir, {},
                    std::chrono::seconds(30));
}

TEST(HeadlessFiles, ShotReplacesALinkInItsFolderAndLeavesWhatItLedTo) {
  const std::string dir = MakeTempDir();
  std::filesystem::create_directories(dir + "/elsewhere");
  std::filesystem::create_directories(dir + "/shots");
  WriteFileBytes(dir + "/elsewhere/victim", "victim");
  // The target is resolved from the link's own folder, so ../elsewhere/victim seen from shots is
  // the file written just above.
  std::filesystem::create_symlink("../elsewhere/victim", dir + "/shots/menu.png");
  WriteFileBytes(dir + "/menu.keys", MenuThenQuit);
  const RunResult run = RunHeadless(dir, "menu.keys", "shots");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/elsewhere/victim"), "victim");
  struct stat info {};
  // lstat reports on the name itself; stat would follow a link that was still there and see the
  // regular file behind it.
  ASSERT_EQ(lstat((dir + "/shots/menu.png").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  Picture shot;
  EXPECT_TRUE(ReadPicture(dir + "/shots/menu.png", shot));
}

// The run ends at the shot: the save after it never happens.
TEST(HeadlessFiles, ShotThatCannotBeWrittenEndsTheRunWithStatusOne) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(mkfifo((dir + "/menu.png").c_str(), 0644), 0);
  WriteFileBytes(dir + "/cube.3do", ObjectFileBytes(SampleCube(100, 1)));
  // Loads cube.3do and would then save it as after.3do. The cube matters: with no object loaded
  // the save would be refused anyway, and the missing file would prove nothing.
  WriteFileBytes(dir + "/menu.keys",
                 Start + "<shot menu><Down><Enter><Enter>" + SaveKeys("after.3do") + QuitEntry);
  const RunResult run = RunHeadless(dir, "menu.keys");
  EXPECT_FALSE(run.TimedOut);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "tessaloom: cannot write the shot menu to ./menu.png: A FIFO, not a regular file.\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "/after.3do"));
}

// A disk full for real where a tmpfs can be mounted, the write-failure hook in this process
// where it cannot.
TEST(HeadlessFiles, ShotOnAFullDiskKeepsTheOldPictureAndEndsTheRun) {
  const std::string dir = MakeTempDir();
  const std::string shots = dir + "/shots";
  std::filesystem::create_directory(shots);
  // Mounted before the old picture is written, because a mount hides whatever the folder held
  // until then.
  SmallDisk disk(shots, 4);
  RecordProperty("disk", disk.Mounted() ? "a tmpfs of 4 pages" : "the write-failure hook");
  std::printf("full disk: %s\n", disk.Mounted() ? "a tmpfs of 4 pages, filled" : "hook");
  WriteFileBytes(shots + "/menu.png", "old picture");
  int status = -1;
  if (disk.Mounted()) {
    // Filled only now, so that the old picture still had room. The key script goes to dir, outside
    // the full disk.
    disk.Fill();
    WriteFileBytes(dir + "/menu.keys", MenuThenQuit);
    const RunResult run = RunHeadless(dir, "menu.keys", "shots");
    EXPECT_NE(run.Err.find("No space left on device."), std::string::npos) << run.Err;
    status = run.Status;
  } else {
    // The hook acts on this process, so it is set back to -1 right after the run; otherwise later
    // writes of the tests would fail too.
    SetWriteFailureAfter(100);
    status = RunInProcessShotsTo(shots, ProgramMain, MenuThenQuit, Ending::Any).Status;
    SetWriteFailureAfter(-1);
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadFileBytes(shots + "/menu.png"), "old picture");
  // The exact listing also shows that no partly written picture stays behind under another name.
  const std::vector<std::string> left = disk.Mounted()
                                            ? std::vector<std::string>{"filler", "menu.png"}
                                            : std::vector<std::string>{"menu.png"};
  EXPECT_EQ(NamesIn(shots), left);
}

TEST(HeadlessFiles, KeyScriptMustBeARegularFileOfAtMostSixteenMiB) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(mkfifo((dir + "/fifo.keys").c_str(), 0644), 0);
  std::filesystem::create_directory(dir + "/folder.keys");
  // 16 << 20 is 16,777,216 bytes, so this file is one byte over the limit.
  WriteFileBytes(dir + "/large.keys", std::string((16 << 20) + 1, '#'));
  // Err leaves out the program's prefix and the newline, which the loop adds. The last name holds
  // a newline and an escape character; the message must spell them as \n and \x1b, which keeps it
  // on one line.
  struct Case {
    std::string Keys;
    std::string Err;
  } cases[] = {
      {"fifo.keys", "cannot read the key script fifo.keys: A FIFO, not a regular file."},
      {"folder.keys", "cannot read the key script folder.keys: A folder, not a regular file."},
      {"/dev/zero",
       "cannot read the key script /dev/zero: A character device, not a regular file."},
      {"large.keys",
       "the key script large.keys is larger than 16 MiB, the most a key script may hold"},
      {"no\nsuch\x1b[31m",
       "cannot read the key script no\\nsuch\\x1b[31m: No such file or directory."},
  };
  for (const Case& c : cases) {
    const RunResult run = RunHeadless(dir, c.Keys);
    // Opening a FIFO without a writer can block and /dev/zero has no end, so a program that did
    // not check the file's type first could hang here.
    EXPECT_FALSE(run.TimedOut) << c.Keys;
    EXPECT_EQ(run.Status, 2) << c.Keys;
    EXPECT_EQ(run.Err, "tessaloom: " + c.Err + "\n");
  }
  // Exactly the limit is a script: comments only, so it ends at once.
  WriteFileBytes(dir + "/limit.keys", std::string((16 << 20) - 1, '#') + "\n");
  const RunResult run = RunHeadless(dir, "limit.keys");
  EXPECT_EQ(run.Status, 3) << run.Err;
  EXPECT_EQ(run.Err, "key script ended\n");
}

TEST(HeadlessFiles, KeyScriptThatIsNotStrictlyUtf8IsRefusedWithItsLine) {
  struct Case {
    const char* Name;
    std::string Text;
    // Counted from 1 at the line holding the bad bytes: "a\nb\n" puts two newlines before the
    // overlong '/', hence 3. A lenient decoder would turn C0 BC into 0x3C, the '<' that opens a
    // key name.
    int Line;
  } cases[] = {
      {"overlong '<'", "ok\n\xC0\xBC", 2},
      {"overlong NUL", "\xC0\x80", 1},
      {"overlong '/' in three bytes", "a\nb\n\xE0\x80\xAF", 3},
      {"a surrogate", "\xED\xA0\x80", 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 1},
      {"a stray byte in a comment", "x\n# \xFF\n", 2},
  };
  const std::string dir = MakeTempDir();
  for (const Case& c : cases) {
    WriteFileBytes(dir + "/bad.keys", c.Text);
    const RunResult run = RunHeadless(dir, "bad.keys");
    EXPECT_EQ(run.Status, 2) << c.Name;
    EXPECT_EQ(run.Err,
              "tessaloom: bad.keys:" + std::to_string(c.Line) + ": the text is not UTF-8\n")
        << c.Name;
  }
}

}  // namespace
