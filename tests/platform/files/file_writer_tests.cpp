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
#include <ctime>
#include <filesystem>
#include <thread>

#include "support/files.h"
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

void MakeOld(const std::string& name) {
  const struct timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), hourAgo, AT_SYMLINK_NOFOLLOW), 0) << name;
}

// A save clears away the temporary files that killed saves left, and only those: of exactly
// the writer's form, the saving user's own, unwritten for minutes and unlocked. The PID in the
// name decides nothing: one of a live process may be a save's in another PID namespace.
TEST_F(FileWriter, SaveRemovesOnlyTheLeftoversOfSavesThatDied) {
  const std::string form = ".tessaloom-save-" + std::to_string(DeadPid()) + "-";
  const std::string killed = form + "0123456789abcdef";
  const std::string living = ".tessaloom-save-" + std::to_string(getpid()) + "-fedcba9876543210";
  const std::string locked = form + "00000000000000aa";
  const std::string fresh = form + "00000000000000bb";
  const std::string others = form + "00000000000000cc";
  const std::vector<std::string> unlike = {form + "backup",  // a user's own file
                                           form + "0123456789ABCDEF",
                                           form + "0123456789abcdef0",
                                           killed + ".3do",
                                           ".tessaloom-save-0-0123456789abcdef",
                                           ".tessaloom-save--0123456789abcdef"};
  for (const std::string& name : unlike) {
    Put(name, "not of the writer's form");
    MakeOld(name);
  }
  for (const std::string& name : {killed, living, locked, others}) {
    Put(name, "left half way");
    MakeOld(name);
  }
  Put(fresh, "just made, its lock not yet taken");
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(lchown(others.c_str(), 65534, 65534), 0);
  }
  const int held = open(locked.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  std::string reason;
  ASSERT_TRUE(Replace("cube.3do", reason)) << reason;
  close(held);
  std::vector<std::string> kept = unlike;
  kept.insert(kept.end(), {locked, fresh, "cube.3do"});
  if (root) {
    kept.push_back(others);  // another user's: not the saving user's to remove
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
}

// A save going on in another process keeps its temporary file, however old it looks, while a
// second process saves into the same folder: its lock is held from its making to its rename.
TEST_F(FileWriter, LiveSaveKeepsItsTemporaryFileWhileAnotherSaves) {
  setenv("TESSALOOM_SAVE_STALL_MS", "500", 1);
  bool saved = false;
  std::string reason;
  std::thread writer([&] { saved = Replace("first.3do", reason); });
  std::string temporary;
  while (temporary.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const std::string& name : Names()) {
      temporary = name.rfind(".tessaloom-save-", 0) == 0 ? name : temporary;
    }
  }
  unsetenv("TESSALOOM_SAVE_STALL_MS");
  MakeOld(temporary);
  const pid_t other = fork();
  if (other == 0) {
    std::string why;
    _exit(Replace("second.3do", why) ? 0 : 1);
  }
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  writer.join();
  EXPECT_TRUE(saved) << reason;
  EXPECT_EQ(ReadFileBytes("first.3do"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"first.3do", "second.3do"}));
}

// Any name the system takes can be written, however much longer the temporary file's whole path
// would be: the writer works inside the folder.
TEST_F(FileWriter, NameAsLongAsTheSystemTakesIsWritten) {
  std::string name;
  while (name.size() + 201 < 4082 - 10) {
    name += std::string(200, 'd') + "/";
    ASSERT_EQ(mkdir(name.c_str(), 0755), 0) << name.size();
  }
  name += std::string(4082 - name.size() - 4, 'f') + ".3do";
  ASSERT_EQ(name.size(), 4082u);
  std::string reason;
  ASSERT_TRUE(Replace(name, reason)) << reason;
  EXPECT_EQ(ReadFileBytes(name), "new");
  ASSERT_TRUE(Replace(name, reason)) << reason;  // and replaced
  std::string folder = name.substr(0, name.find_last_of('/'));
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{name.substr(folder.size() + 1)}));
}

}  // namespace
