// The command line and the end of a key script, as a user meets them.
#include <gtest/gtest.h>

#include "support/picture.h"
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

}  // namespace
