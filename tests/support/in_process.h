// Runs the program, or a part of it (the viewer, one dialog, one call), in the test's own
// process on a key script, as the headless executable runs: the keys typed as the keyboard has
// room, the waits on a virtual clock that starts at 0, and the screen of every <shot NAME> kept
// in memory. However the part ends (a return, or Halt from anywhere: Quit, a fatal error, the
// keys running out), the test goes on: the graphics closed, every heap block released and the
// keyboard empty. The program-wide state is the test's to set before and to look at after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "support/picture.h"

struct InProcessRun {
  bool Returned = false;  // the part returned rather than halted
  int Status = 0;         // Halt's status (3: the keys ran out); 0 when it returned
  uint32_t Ticks = 0;     // the virtual clock at the end: 100 ms a viewer frame, plus the waits
  size_t ItemsUsed = 0;   // script items done or typed into the keyboard
  size_t ItemsLeft = 0;   // script items never reached
  // What the part left when it returned: the keys typed but never read, in the order they
  // would be read; the heap bytes it held beyond those held when it began; the screen, and
  // whether a graphics mode showed it (else it is the black text screen).
  std::vector<uint8_t> KeysLeft;
  int64_t HeapKept = 0;
  Picture Screen;
  bool GraphicsShown = false;
  std::map<std::string, Picture> Shots;
  // The picture at <shot NAME>; fails the test (and is empty) when the run never got there.
  Picture Shot(const std::string& name) const;
};

// How a test expects the part to end: returning, having read every key of its script and no
// more (any other ending fails the test); or in any way, which the test looks at itself.
enum class Ending { ReadsItsKeys, Any };

// Runs part on the keys of the script text; a malformed script fails the test and runs nothing.
InProcessRun RunInProcess(const std::function<void()>& part, const std::string& keys,
                          Ending expected = Ending::ReadsItsKeys);
InProcessRun RunInProcess(const std::function<void()>& part, const KeyScript& script,
                          Ending expected = Ending::ReadsItsKeys);
// Runs part as above, but writes the screen of every <shot NAME> to NAME.png in shotDir as the
// headless executable does, through the file layer (its faults and its hooks included); Shots
// stays empty.
InProcessRun RunInProcessShotsTo(const std::string& shotDir, const std::function<void()>& part,
                                 const std::string& keys, Ending expected = Ending::ReadsItsKeys);
// Runs part with the menu configuration opened for it, as the library's defaults leave it.
InProcessRun RunOnMenuScreen(const std::function<void()>& part, const std::string& keys,
                             Ending expected = Ending::ReadsItsKeys);
// Runs a dialog as the main menu runs it: on the menu configuration, with colour 1 current (as
// the main menu's MenuSelect leaves it).
InProcessRun RunDialog(void (*dialog)(), const std::string& keys,
                       Ending expected = Ending::ReadsItsKeys);

// Success when the part returned having read every key of its script, and no more.
::testing::AssertionResult ReadItsKeys(const InProcessRun& run);
