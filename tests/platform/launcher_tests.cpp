// The command line and the end of a key script, as a user meets them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sample_objects.h"
#include "support/scenario.h"

namespace {

TEST(Launcher, HelpVersionAndBadUsage) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
    bool OnStdout;
    const char* Text;
  } cases[] = {{{"--help"}, 0, true, "--headless"},
               {{"--version"}, 0, true, "tessaloom " TESSALOOM_VERSION},
               {{"--frobnicate"}, 2, false, "unknown option --frobnicate"},
               {{"--scale", "0"}, 2, false, "--scale"},
               {{"--headless"}, 2, false, "--keys"},
               {{"a.3do", "b.3do"}, 2, false, "only one file can be opened, not also b.3do"},
               {{"--echo-keys", "a.3do"}, 2, false, "--echo-keys opens no file"}};
  for (const Case& c : cases) {
    std::string command = std::string(TESSALOOM_EXE);
    for (const std::string& a : c.Args) {
      command += " " + a;
    }
    const std::string dir = MakeTempDir();
    command += " >" + dir + "/out 2>" + dir + "/err </dev/null";
    int raw = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), c.Status) << command;
    std::string text = ReadFileBytes(dir + (c.OnStdout ? "/out" : "/err"));
    EXPECT_NE(text.find(c.Text), std::string::npos) << command << ": " << text;
  }
}

TEST(Launcher, MalformedScriptIsRefusedBeforeTheProgramStarts) {
  RunResult run = RunScenario({"<Space>\n<wait 1>\n<Frob>\n", "", {}, {}});
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Err.find(":3: unknown token <Frob>"), std::string::npos) << run.Err;
}

TEST(HeadlessDisplay, ScriptUsedUpEndsWithStatusThree) {
  RunResult run = RunScenario({"<shot before>", "", {}, {}});
  EXPECT_EQ(run.Status, 3);
  EXPECT_NE(run.Err.find("key script ended"), std::string::npos);
  Shot shot = run.LoadShot("before");  // the shot still happened, at the key read
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
}

// Without a desktop the program says so in one line of its own and ends at once, whatever it
// was asked to do: nothing from the libraries underneath, nothing from the system.
TEST(Launcher, NoDesktopIsOneLineAndStatusOne) {
  for (const char* options : {"", "--echo-keys", "--scale 2 cube.3do"}) {
    const std::string dir = MakeTempDir();
    const std::string command =
        "cd " + dir + " && env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR" +
        " -u SDL_VIDEODRIVER " + TESSALOOM_EXE + " " + options + " >out 2>err </dev/null";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 1) << options;
    const std::string err = ReadFileBytes(dir + "/err");
    EXPECT_EQ(err.rfind("tessaloom: no desktop to open a window on (", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_NE(err.find("a run without one needs --headless --keys SCRIPT"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir + "/out"), "") << options;
  }
}

// A file named in another folder: the program works there, while the key script and the shot
// folder are found where they were named. The title runs as it does without a file.
TEST(Launcher, NamedFileIsLoadedAndItsFolderIsWhereTheProgramWorks) {
  const std::string dir = MakeTempDir();
  std::filesystem::create_directory(dir + "/objects");
  const std::string cube = ObjectFileBytes(SampleCube(100, 3));
  WriteFileBytes(dir + "/objects/cube.3do", cube);
  WriteFileBytes(dir + "/save",
                 "<shot title><Space><wait 1><Down><Down><Enter>copy.3do<Enter>"
                 "<Up><Enter>");
  WriteFileBytes(dir + "/quit", "<shot title><Space><wait 1><Up><Enter>");
  const std::string start = "cd " + dir + " && " + TESSALOOM_EXE + " --headless --keys ";
  const int named = std::system((start + "save --shots shots objects/cube.3do >out 2>err").c_str());
  EXPECT_EQ(WEXITSTATUS(named), 0) << ReadFileBytes(dir + "/err");
  EXPECT_EQ(ReadFileBytes(dir + "/objects/copy.3do"), cube);
  EXPECT_FALSE(std::filesystem::exists(dir + "/copy.3do"));
  const int plain = std::system((start + "quit --shots plain >out 2>err").c_str());
  EXPECT_EQ(WEXITSTATUS(plain), 0);
  Shot title;
  Shot plainTitle;
  ASSERT_TRUE(ReadShot(dir + "/shots/title.png", title));
  ASSERT_TRUE(ReadShot(dir + "/plain/title.png", plainTitle));
  EXPECT_EQ(title.Indexes, plainTitle.Indexes);
}

}  // namespace
