/*
 * Replaces files in a real temporary folder and checks the bytes read back, the reason given for a
 * refusal and the names left in the folder. A failed replacement must leave both the old content
 * and the listing untouched, so the failure cases share one folder that is inspected at the end.
 * The permission checks may change the user and then end their process, so they run in a child
 * whose exit code carries the verdict.
 */
#include "platform/files/file_writer.h"
#include "platform/files/read_file_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "knobs/write_knobs.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename());
  }
  // Directory iteration has no specified order, so the names are sorted before callers compare
  // them with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileStore, ReplaceWritesWholeFileAndReadsBack) {
  const std::string dir = MakeTempDir();
  const std::string name = dir + "/cube.3do";
  WriteFileBytes(name, "old");
  const uint8_t bytes[] = {1, 2, 3, 4, 5};
  std::string reason;
  ASSERT_TRUE(ReplaceFile(name, bytes, sizeof bytes, reason)) << reason;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadFileStart(name, 3, back, reason));
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(FileOpensForReading(name, reason));
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"cube.3do"});
}

TEST(FileStore, FailuresLeaveTheOldFileAndNoTemporaryFile) {
  const std::string dir = MakeTempDir();
  const std::string name = dir + "/keep.3do";
  WriteFileBytes(name, "precious");
  std::filesystem::create_directory(dir + "/folder.3do");
  const uint8_t bytes[6002] = {};
  struct Case {
    std::string Name;
    const char* Reason;
  } cases[] = {{dir + "/missing/x.3do", "No such file or directory."},
               {dir + "/folder.3do", "Is a directory."},
               {"", "No file name given."}};
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(ReplaceFile(c.Name, bytes, sizeof bytes, reason)) << c.Name;
    EXPECT_EQ(reason, c.Reason);
  }
  SetWriteFailureAfter(1000);  // the disk fills in the middle of the record
  std::string reason;
  EXPECT_FALSE(ReplaceFile(name, bytes, sizeof bytes, reason));
  SetWriteFailureAfter(-1);
  EXPECT_EQ(reason, "No space left on device.");
  EXPECT_EQ(ReadFileBytes(name), "precious");
  // Only the two entries made above are left: no folder called missing was created, and the write
  // cut off within its 6002 bytes left no partial file.
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"folder.3do", "keep.3do"}));
}

// Checks made as whoever runs them; exits 0 when all hold, so that it can run in a child.
void CheckReadOnlyFilesAndFolders(const std::string& dir) {
  const std::string name = dir + "/ro.3do";
  WriteFileBytes(name, "keep");
  chmod(name.c_str(), 0444);
  const uint8_t bytes[4] = {};
  std::string reason;
  const std::string hidden = dir + "/hidden.3do";
  WriteFileBytes(hidden, "keep");
  chmod(hidden.c_str(), 0);
  // A read-only file is read; one that cannot be read says why.
  bool held = FileOpensForReading(name, reason);
  // Once held is false, && skips the remaining file calls, but the chmod lines still run, so the
  // folder is made writable again even after a failure.
  held = held && !FileOpensForReading(hidden, reason) && reason == "Permission denied.";
  held = held && !ReplaceFile(name, bytes, 4, reason) && reason == "Permission denied.";
  chmod(dir.c_str(), 0555);
  held = held && !ReplaceFile(dir + "/new.3do", bytes, 4, reason);
  chmod(dir.c_str(), 0755);
  held = held && ReadFileBytes(name) == "keep";
  std::exit(held ? 0 : 1);
}

// The super-user may write anything: the checks then run as the unprivileged user "nobody".
void CheckAsUnprivileged(const std::string& dir) {
  if (geteuid() == 0) {
    chown(dir.c_str(), 65534, 65534);
    // The group goes first, since a process that has given up user 0 may no longer change it. The
    // chown above also needs root, and lets the new user create files in the folder.
    if (setgid(65534) != 0 || setuid(65534) != 0) {
      std::exit(2);
    }
  }
  CheckReadOnlyFilesAndFolders(dir);
}

TEST(FileStore, ReadOnlyFilesAndFoldersAreRespected) {
  const std::string dir = MakeTempDir();
  EXPECT_EXIT(CheckAsUnprivileged(dir), ::testing::ExitedWithCode(0), "");
}

}  // namespace
