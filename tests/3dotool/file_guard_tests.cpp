// 3dotool's inputs and outputs from outside, with real links and FIFOs: it reads only regular
// files, never writes over one of its inputs, replaces only a file of the kind it writes unless
// given --force, replaces a link rather than writing through it, and escapes names it prints.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "3dotool/commands.h"
#include "knobs/write_knobs.h"
#include "support/example_objects.h"
#include "support/scenario.h"
#include "support/small_disk.h"
#include "support/tool_run.h"
#include "support/unprivileged.h"

namespace {

const std::string Cube = ReadFileBytes(ExampleObjectPath("cube"));
const std::string Triangle = "v 0 0 1\nv 1 0 1\nv 0 1 1\nf 1 2 3\n";

// A folder holding cube.3do, tri.obj and a picture.png rendered from the cube.
std::string ToolFolder() {
  const std::string dir = MakeTempDir();
  WriteFileBytes(dir + "/cube.3do", Cube);
  WriteFileBytes(dir + "/tri.obj", Triangle);
  EXPECT_EQ(RunTool(dir, {"render", "cube.3do", "picture.png"}).Status, 0);
  return dir;
}

// The refusal, which comes last: import reports its steps before it.
std::string LastLine(const std::string& err) {
  const size_t end = err.size() > 0 && err.back() == '\n' ? err.size() - 1 : err.size();
  const size_t start = err.rfind('\n', end == 0 ? 0 : end - 1);
  return err.substr(start == std::string::npos ? 0 : start + 1);
}

TEST(ToolFiles, NeverWritesOverItsOwnInputWhateverLeadsToIt) {
  const std::string dir = ToolFolder();
  ASSERT_EQ(link((dir + "/cube.3do").c_str(), (dir + "/hard.3do").c_str()), 0);
  ASSERT_EQ(link((dir + "/cube.3do").c_str(), (dir + "/hard.png").c_str()), 0);
  std::filesystem::create_symlink("cube.3do", dir + "/soft.png");
  const std::vector<std::vector<std::string>> commands = {
      {"render", "cube.3do", "./hard.png", "--force"},
      {"render", "cube.3do", "hard.png"},
      {"render", "hard.3do", "soft.png", "--force"},
      {"export", "soft.png", "cube.obj"},  // the input through a link: fine, a new output
      {"import", "tri.obj", "tri.obj", "--force"},
  };
  for (const auto& words : commands) {
    const RunResult run = RunTool(dir, words);
    if (words[0] == "export") {
      EXPECT_EQ(run.Status, 0) << run.Err;
      continue;
    }
    EXPECT_EQ(run.Status, 1) << words[2];
    EXPECT_EQ(LastLine(run.Err), "3dotool: " + words[2] + ": is the input " + words[1] +
                                     " itself; 3dotool never writes over its own input. Nothing "
                                     "was written.\n");
  }
  EXPECT_EQ(ReadFileBytes(dir + "/cube.3do"), Cube);
  EXPECT_EQ(ReadFileBytes(dir + "/tri.obj"), Triangle);
}

TEST(ToolFiles, ReplacesOnlyAFileOfItsOwnKindUnlessForced) {
  struct Case {
    std::vector<std::string> Words;
    const char* Existing;  // what out holds before: a file of the folder, or text
    const char* Says;      // what the refusal says is there; nullptr when replaced
  } cases[] = {
      {{"import", "tri.obj", "out"},
       "notes",
       "is a file of another kind (5 bytes), not an object file; import replaces only an object "
       "file unless given --force."},
      {{"import", "tri.obj", "out"}, "picture.png", "is a PNG picture, not an object file;"},
      {{"import", "tri.obj", "out"}, "cube.3do", nullptr},
      {{"import", "tri.obj", "out", "--force"}, "notes", nullptr},
      {{"render", "cube.3do", "out.png"},
       "cube.3do",
       "is an object file, not a PNG picture; render replaces only a PNG picture unless given "
       "--force."},
      {{"render", "cube.3do", "out.png", "--fill"}, "picture.png", nullptr},
      {{"render", "cube.3do", "out.png"}, "", nullptr},  // an empty file holds nothing to lose
      {{"export", "cube.3do", "out.obj"}, "cube.3do", "is an object file, not a model;"},
      {{"export", "cube.3do", "out.off"}, "tri.obj", nullptr},
      {{"export", "cube.3do", "out.obj", "--force"}, "picture.png", nullptr},
  };
  for (const Case& c : cases) {
    const std::string dir = ToolFolder();
    const std::string out = dir + "/" + c.Words[2];
    const std::string existing = std::filesystem::exists(dir + "/" + c.Existing)
                                     ? ReadFileBytes(dir + "/" + c.Existing)
                                     : c.Existing;
    WriteFileBytes(out, existing);
    const RunResult run = RunTool(dir, c.Words);
    SCOPED_TRACE(c.Words[0] + " over " + c.Existing);
    if (c.Says == nullptr) {
      EXPECT_EQ(run.Status, 0) << run.Err;
      EXPECT_TRUE(ReadFileBytes(out) != existing) << "not replaced";
      continue;
    }
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(LastLine(run.Err).rfind("3dotool: " + c.Words[2] + ": " + c.Says, 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("Nothing was written."), std::string::npos) << run.Err;
    EXPECT_TRUE(ReadFileBytes(out) == existing) << "replaced";
  }
}

// A file the user may write but not read could hold anything of theirs, so it is of no kind the
// tool can tell: replaced only with --force.
TEST(ToolFiles, FileItMayNotReadIsReplacedOnlyWhenForced) {
  const std::string dir = MakeSharedTempDir();
  WriteFileBytes(dir + "/cube.3do", Cube);
  WriteFileBytes(dir + "/tri.obj", Triangle);
  const std::vector<std::vector<std::string>> commands = {
      {"export", "cube.3do", "wo.txt", "--format", "obj"},
      {"import", "tri.obj", "wo.txt"},
      {"render", "cube.3do", "wo.png"}};
  for (std::vector<std::string> words : commands) {
    const std::string out = dir + "/" + words[2];
    WriteFileBytes(out, "my thesis\n");
    GiveToUnprivileged(out);
    ASSERT_EQ(chmod(out.c_str(), 0200), 0);
    words.insert(words.begin(), THREEDOTOOL_EXE);
    const RunResult run = RunProgramUnprivileged(words, dir);
    EXPECT_EQ(run.Status, 1) << words[1];
    EXPECT_EQ(LastLine(run.Err), "3dotool: " + words[3] +
                                     ": cannot be read (Permission denied), so what it holds is "
                                     "not known; " +
                                     words[1] +
                                     " replaces it only when given --force. Nothing was "
                                     "written.\n");
    EXPECT_EQ(ReadFileBytes(out), "my thesis\n") << words[1];
    words.push_back("--force");
    const RunResult forced = RunProgramUnprivileged(words, dir);
    EXPECT_EQ(forced.Status, 0) << forced.Err;
    EXPECT_NE(ReadFileBytes(out), "my thesis\n") << words[1];
  }
}

// The output is judged before an input is opened: a refusal costs no reading or fitting, so
// inputs that could not be read at all (missing, a FIFO) give the output's refusal alone.
TEST(ToolFiles, OutputIsRefusedBeforeAnyInputIsRead) {
  const std::string dir = ToolFolder();
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0644), 0);
  WriteFileBytes(dir + "/model.png", Triangle);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"import", "missing.obj", "picture.png", "--reduce"},
       "picture.png: is a PNG picture, not an object file;"},
      {{"import", "fifo", "tri.obj", "--fit"}, "tri.obj: is a model, not an object file;"},
      {{"export", "fifo", "cube.3do", "--format", "obj"},
       "cube.3do: is an object file, not a model;"},
      {{"render", "missing.3do", "model.png"}, "model.png: is a model, not a PNG picture;"},
  };
  for (const auto& [words, says] : cases) {
    const RunResult run = RunTool(dir, words);
    EXPECT_EQ(run.Status, 1) << words[1];
    EXPECT_EQ(run.Err.rfind("3dotool: " + says, 0), 0u) << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "more than the refusal: " << run.Err;
  }
}

TEST(ToolFiles, LinkAtTheOutputIsReplacedNeverWrittenThrough) {
  const std::string dir = ToolFolder();
  std::filesystem::create_directory(dir + "/elsewhere");
  WriteFileBytes(dir + "/elsewhere/victim.png", ReadFileBytes(dir + "/picture.png"));
  WriteFileBytes(dir + "/elsewhere/victim", "victim");
  std::filesystem::create_symlink("elsewhere/victim.png", dir + "/v.png");
  std::filesystem::create_symlink("elsewhere/victim", dir + "/w.png");
  const std::string picture = ReadFileBytes(dir + "/picture.png");
  ASSERT_EQ(RunTool(dir, {"render", "cube.3do", "v.png", "--fill"}).Status, 0);
  EXPECT_EQ(RunTool(dir, {"render", "cube.3do", "w.png"}).Status, 1);  // another kind behind it
  ASSERT_EQ(RunTool(dir, {"render", "cube.3do", "w.png", "--force"}).Status, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/elsewhere/victim.png"), picture);
  EXPECT_EQ(ReadFileBytes(dir + "/elsewhere/victim"), "victim");
  for (const char* name : {"/v.png", "/w.png"}) {
    struct stat info {};
    ASSERT_EQ(lstat((dir + name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
  }
  EXPECT_NE(ReadFileBytes(dir + "/v.png"), picture);  // filled: another picture
}

TEST(ToolFiles, FifoOrFolderIsRefusedAtOnceAsInputAndAsOutput) {
  const std::string dir = ToolFolder();
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir + "/fifo.png").c_str(), 0644), 0);
  std::filesystem::create_directory(dir + "/folder.obj");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"info", "fifo"}, "fifo: A FIFO, not a regular file."},
      {{"import", "fifo", "x.3do"}, "fifo: A FIFO, not a regular file. Nothing was written."},
      {{"import", "folder.obj", "x.3do"},
       "folder.obj: A folder, not a regular file. Nothing was written."},
      {{"render", "fifo", "x.png"}, "fifo: A FIFO, not a regular file."},
      {{"export", "/dev/zero", "x.obj"}, "/dev/zero: A character device, not a regular file."},
      {{"render", "cube.3do", "fifo.png", "--force"},
       "fifo.png: A FIFO, not a regular file. Nothing was written."},
      {{"export", "cube.3do", "folder.obj"},
       "folder.obj: A folder, not a regular file. Nothing was written."},
  };
  for (const auto& [words, err] : cases) {
    std::vector<std::string> args = {THREEDOTOOL_EXE};
    args.insert(args.end(), words.begin(), words.end());
    const RunResult run = RunProgram(args, dir, {}, std::chrono::seconds(20));
    EXPECT_FALSE(run.TimedOut) << words[1];
    EXPECT_EQ(run.Status, 1) << words[1];
    EXPECT_EQ(run.Err, "3dotool: " + err + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/x.3do"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/x.png"));
}

// A name is shown and written with its control characters escaped: a newline in it can neither
// break the message nor put geometry into an export.
TEST(ToolFiles, NamesAreEscapedInMessagesAndInTheExportHeading) {
  const std::string dir = ToolFolder();
  const std::string name = "a\nv 9 9 9\nf 1 2 3\n\x1b[31m.3do";
  WriteFileBytes(dir + "/" + name, Cube);
  ASSERT_EQ(RunTool(dir, {"export", name, "out.obj"}).Status, 0);
  const std::string text = ReadFileBytes(dir + "/out.obj");
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "# exported by 3dotool from a\\nv 9 9 9\\nf 1 2 3\\n\\x1b[31m.3do");
  ASSERT_EQ(ImportModel(dir, {"out.obj", std::nullopt, {}, "back.3do"}).Status, 0);
  EXPECT_EQ(ReadObject(dir + "/back.3do").PolygonCount, 6);
  const RunResult missing = RunTool(dir, {"info", "no\x1b]0;title\x07.3do"});
  EXPECT_EQ(missing.Err, "3dotool: no\\x1b]0;title\\x07.3do: No such file or directory.\n");
  const RunResult info = RunTool(dir, {"info", name});
  EXPECT_EQ(info.Out.rfind("a\\nv 9 9 9\\nf 1 2 3\\n\\x1b[31m.3do: 6002 bytes", 0), 0u) << info.Out;
}

// A render that meets a full disk (a tmpfs where one can be mounted, the write-failure hook in
// this process where not) leaves the old picture and no part of the new one.
TEST(ToolFiles, RenderOnAFullDiskKeepsTheOldPicture) {
  const std::string dir = ToolFolder();
  const std::string disk = dir + "/disk";
  std::filesystem::create_directory(disk);
  SmallDisk small(disk, 4);
  RecordProperty("disk", small.Mounted() ? "a tmpfs of 4 pages" : "the write-failure hook");
  std::printf("full disk: %s\n", small.Mounted() ? "a tmpfs of 4 pages, filled" : "hook");
  WriteFileBytes(disk + "/out.png", ReadFileBytes(dir + "/picture.png"));
  int status = -1;
  if (small.Mounted()) {
    small.Fill();
    const RunResult run = RunTool(dir, {"render", "cube.3do", "disk/out.png", "--fill"});
    EXPECT_EQ(run.Err, "3dotool: disk/out.png: No space left on device.\n");
    status = run.Status;
  } else {
    const std::string previous = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    SetWriteFailureAfter(100);
    status = RunRender({"cube.3do", "disk/out.png", "--fill"});
    SetWriteFailureAfter(-1);
    ASSERT_EQ(chdir(previous.c_str()), 0);
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadFileBytes(disk + "/out.png"), ReadFileBytes(dir + "/picture.png"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::string> left = small.Mounted()
                                            ? std::vector<std::string>{"filler", "out.png"}
                                            : std::vector<std::string>{"out.png"};
  EXPECT_EQ(names, left);
}

}  // namespace
