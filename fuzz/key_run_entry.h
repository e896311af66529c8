// What the key fuzzer does with one input, shared with the regression tests that replay the
// inputs it found: the whole program, in this process, from a fixed start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// At most this many keys of an input are typed; the rest is ignored.
constexpr size_t MaxKeysPerRun = 1000;

// Makes a fresh folder and makes it the current one: the folder the runs work in.
void EnterKeyRunFolder();

// Runs the program headless in the current folder (one whose name begins "tessaloom-", as
// EnterKeyRunFolder's and the tests' temporary folders do), which is first emptied but for the
// start object cube.3do (written afresh): the title is passed, the cube is loaded from the File
// List, and then every byte of the input is typed as one key code, but "/", so that a name
// typed into the save dialog cannot leave the folder. The run ends as the program ends it;
// when the keys are used up a read ends it at once and a poll after a second of program time.
// Returns the exit status: 0 after Quit, 3 at the end of the keys; any other is a fault.
int RunKeysFromStart(const uint8_t* data, size_t size);

// Whether the status is one a run may end with.
inline bool ExpectedKeyRunStatus(int status) {
  return status == 0 || status == 3;
}
