/*
 * Plays a key script through the viewer inside the test's process, with a headless display
 * installed for the length of the run. The defaults are set first by RunViewer, while
 * RunViewerAgain keeps the state that the previous run left.
 */
#include "support/viewer_run.h"

#include <gtest/gtest.h>

#include "geometry/matrix.h"
#include "model/program_state.h"
#include "platform/headless/headless_display.h"
#include "platform/pc/display.h"
#include "platform/pc/keyboard.h"
#include "viewer/view_object.h"

Shot ViewerRun::LoadShot(const std::string& name) const {
  Shot shot;
  EXPECT_TRUE(ReadShot(Dir + "/" + name + ".png", shot)) << "no shot " << name;
  return shot;
}

ViewerRun RunViewerAgain(const std::string& keys) {
  ViewerRun run;
  run.Dir = MakeTempDir();
  KeyScript script;
  int line = 0;
  std::string error;
  EXPECT_TRUE(ParseKeyScript(keys, script, line, error)) << error << " at line " << line;
  // Keys left over from an earlier run must not reach this one.
  KeyboardClear();
  HeadlessDisplay display(script, run.Dir);
  SetDisplay(&display);
  ViewObject();
  run.Ticks = display.Ticks();
  // The display is a local object, so it is uninstalled before it goes out of scope.
  SetDisplay(nullptr);
  return run;
}

ViewerRun RunViewer(const std::string& keys) {
  InitDefaults();
  CurrentMatrix = IdentityMatrix;
  return RunViewerAgain(keys);
}
