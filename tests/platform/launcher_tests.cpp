// The command line and the end of a key script, as a user meets them.
#include <gtest/gtest.h>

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
               {{"--headless"}, 2, false, "--keys"}};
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

}  // namespace
