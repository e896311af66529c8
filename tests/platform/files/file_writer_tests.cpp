// The one writer of every file, with real links, FIFOs and leftovers of killed saves in a real
// folder. (Failing disks and signals: scenarios/save_fault_scenarios.cpp and
// scenarios/save_signal_scenarios.cpp.)
#include "platform/files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/scenario.h"
#include "support/temp_folder.h"

namespace {

using FileWriter = InTempFolder;

const uint8_t Bytes[] = {'n', 'e', 'w'};

bool Replace(const std::string& name, std::string& reason) {
  return ReplaceFile(name, Bytes, sizeof Bytes, reason);
}

bool IsLink(const std::string& name) {
  struct stat info {};
  return lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A process id that no process has: that of a child that has ended and been reaped.
pid_t DeadPid() {
  const pid_t pid = fork();
  if (pid == 0) {
    _exit(0);
  }
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(FileWriter, LinkAtTheNameIsReplacedAndWhatItLedToKept) {
  std::filesystem::create_directory("elsewhere");
  Put("elsewhere/victim", "victim");
  for (const char* target : {"elsewhere/victim", "elsewhere/none", "elsewhere"}) {
    std::filesystem::create_symlink(target, "out.png");
    std::string reason;
    EXPECT_TRUE(Replace("out.png", reason)) << target << ": " << reason;
    EXPECT_FALSE(IsLink("out.png")) << target;
    EXPECT_EQ(ReadFileBytes("out.png"), "new") << target;
    std::filesystem::remove("out.png");
  }
  EXPECT_EQ(ReadFileBytes("elsewhere/victim"), "victim");
  EXPECT_FALSE(std::filesystem::exists("elsewhere/none"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere"}));
}

TEST_F(FileWriter, WhatIsNotAFileIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(mkfifo("fifo.png", 0644), 0);
  std::filesystem::create_directory("folder.3do");
  struct Case {
    const char* Name;
    const char* Reason;
  } cases[] = {{"fifo.png", "A FIFO, not a regular file."},
               {"folder.3do", "Is a directory."},
               {"/dev/null", "A character device, not a regular file."}};
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(Replace(c.Name, reason)) << c.Name;
    EXPECT_EQ(reason, c.Reason);
  }
  struct stat info {};
  ASSERT_EQ(lstat("fifo.png", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(Names(), (std::vector<std::string>{"fifo.png", "folder.3do"}));
}

TEST_F(FileWriter, NewFileNeverTakesAUsedName) {
  Put("mine.png", "mine");
  std::filesystem::create_symlink("elsewhere", "link.png");
  for (const char* name : {"mine.png", "link.png"}) {
    bool taken = false;
    std::string reason;
    EXPECT_FALSE(CreateNewFile(name, Bytes, sizeof Bytes, taken, reason)) << name;
    EXPECT_TRUE(taken) << name;
  }
  bool taken = true;
  std::string reason;
  ASSERT_TRUE(CreateNewFile("free.png", Bytes, sizeof Bytes, taken, reason)) << reason;
  EXPECT_FALSE(taken);
  EXPECT_EQ(ReadFileBytes("free.png"), "new");
  EXPECT_EQ(ReadFileBytes("mine.png"), "mine");
  EXPECT_TRUE(IsLink("link.png"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"free.png", "link.png", "mine.png"}));
}

// The name is taken in the same step that publishes the file: a file made under that name while
// the bytes were being written (the test build's stall holds the write half way) stays.
TEST_F(FileWriter, NewFileLosesTheRaceToAFileMadeWhileItWasWritten) {
  setenv("TESSALOOM_SAVE_STALL_MS", "300", 1);
  bool taken = false;
  bool created = true;
  std::string reason;
  std::thread writer(
      [&] { created = CreateNewFile("shot.png", Bytes, sizeof Bytes, taken, reason); });
  while (Names().empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Put("shot.png", "made meanwhile");
  writer.join();
  unsetenv("TESSALOOM_SAVE_STALL_MS");
  EXPECT_FALSE(created);
  EXPECT_TRUE(taken) << reason;
  EXPECT_EQ(ReadFileBytes("shot.png"), "made meanwhile");
  EXPECT_EQ(Names(), (std::vector<std::string>{"shot.png"}));
}

// A save clears away the temporary files that killed saves left, and only those: whose process
// is gone and whose lock no one holds.
TEST_F(FileWriter, SaveRemovesOnlyTheLeftoversOfSavesThatDied) {
  const std::string dead = ".tessaloom-save-" + std::to_string(DeadPid()) + "-";
  const std::string living = ".tessaloom-save-" + std::to_string(getpid()) + "-";
  Put(dead + "a1b2c3", "killed half way");
  Put(dead + "locked", "its lock is held");
  Put(living + "d4e5f6", "a save going on");
  Put(".tessaloom-save-x9y8z7", "not of this form");
  Put(dead + "a1b2c3.3do", "not of this form either");
  const int held = open((dead + "locked").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  std::string reason;
  ASSERT_TRUE(Replace("cube.3do", reason)) << reason;
  close(held);
  std::vector<std::string> kept = {".tessaloom-save-x9y8z7", dead + "a1b2c3.3do", dead + "locked",
                                   living + "d4e5f6", "cube.3do"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
}

}  // namespace
