// The command line and the end of a key script, as a user meets them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/picture.h"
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
    std::vector<std::string> args = {TESSALOOM_EXE};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const RunResult run = RunProgram(args, MakeTempDir());
    const std::string command = ::testing::PrintToString(c.Args);
    EXPECT_EQ(run.Status, c.Status) << command;
    const std::string& text = c.OnStdout ? run.Out : run.Err;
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
  Picture shot = run.Shot("before");  // the shot still happened, at the key read
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
}

// Without a desktop the program says so in one line of its own and ends at once, whatever it
// was asked to do: nothing from the libraries underneath, nothing from the system.
TEST(Launcher, NoDesktopIsOneLineAndStatusOne) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--echo-keys"}, {"--scale", "2", "cube.3do"}};
  for (const std::vector<std::string>& options : cases) {
    std::vector<std::string> args = {"env",
                                     "-u",
                                     "DISPLAY",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     "-u",
                                     "WAYLAND_SOCKET",
                                     "-u",
                                     "XDG_RUNTIME_DIR",
                                     "-u",
                                     "SDL_VIDEODRIVER",
                                     TESSALOOM_EXE};
    args.insert(args.end(), options.begin(), options.end());
    const RunResult run = RunProgram(args, MakeTempDir());
    const std::string command = ::testing::PrintToString(options);
    EXPECT_EQ(run.Status, 1) << command;
    const std::string& err = run.Err;
    EXPECT_EQ(err.rfind("tessaloom: no desktop to open a window on (", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_NE(err.find("a run without one needs --headless --keys SCRIPT"), std::string::npos);
    EXPECT_EQ(run.Out, "") << command;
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
  const RunResult named = RunProgram(
      {TESSALOOM_EXE, "--headless", "--keys", "save", "--shots", "shots", "objects/cube.3do"}, dir);
  EXPECT_EQ(named.Status, 0) << named.Err;
  EXPECT_EQ(ReadFileBytes(dir + "/objects/copy.3do"), cube);
  EXPECT_FALSE(std::filesystem::exists(dir + "/copy.3do"));
  const RunResult plain =
      RunProgram({TESSALOOM_EXE, "--headless", "--keys", "quit", "--shots", "plain"}, dir);
  EXPECT_EQ(plain.Status, 0) << plain.Err;
  Picture title;
  Picture plainTitle;
  ASSERT_TRUE(ReadPicture(dir + "/shots/title.png", title));
  ASSERT_TRUE(ReadPicture(dir + "/plain/title.png", plainTitle));
  EXPECT_EQ(DifferingPixels(title, plainTitle), 0);
}

}  // namespace
