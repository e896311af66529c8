// Runs the viewer in the test's own process on a key script, with the headless display, from
// the program's default settings (the object is the caller's).
#pragma once

#include <cstdint>
#include <string>

#include "support/scenario.h"

struct ViewerRun {
  std::string Dir;     // where the script's shots went
  uint32_t Ticks = 0;  // the run's virtual clock at its end: 100 ms a frame, plus the waits
  Shot LoadShot(const std::string& name) const;
};

// Resets the program state to its defaults (InitDefaults, CurrentMatrix the identity, an empty
// keyboard), then runs ViewObject with the script's keys. The script must end the viewer (Esc)
// with its last key: a script used up while the viewer waits ends the test process.
ViewerRun RunViewer(const std::string& keys);
// As RunViewer, without resetting the colours and modes first (for runs that follow a run).
ViewerRun RunViewerAgain(const std::string& keys);
