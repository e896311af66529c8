// The key echo, run headless: every code on standard output until a plain Esc.
#include <gtest/gtest.h>

#include "support/picture.h"
#include "support/scenario.h"

namespace {

TEST(EchoKeys, PrintsEveryCodeUntilAPlainEsc) {
  // The 0 and 27 typed as raw codes read like an extended key whose scan code is 27: not an Esc.
  RunResult run =
      RunScenario({"<F1>A\u0416<code 0><code 27><shot echo><Esc>z", "", {}, {"--echo-keys"}});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "0\n59\n65\n134\n0\n27\n27\n");
  Picture shot = run.Shot("echo");
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 350);
  EXPECT_EQ(PixelAt(shot, 0, 0), 15);  // the white frame round the screen
  EXPECT_EQ(PixelAt(shot, 639, 349), 15);
}

}  // namespace
