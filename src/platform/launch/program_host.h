// Running the whole program inside a host process, again and again: the fuzzers and the
// long-running tests. Each run starts from an empty keyboard on a headless display of its own,
// and whatever way it ends (a return, or Halt from anywhere) comes back here with its status,
// the graphics closed and every heap block released, ready for the next run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/key_script.h"

struct HostedRun {
  int Status = 0;        // Halt's status; 0 when the program returned
  size_t ItemsUsed = 0;  // the script items done or typed (keys still in the keyboard count)
  uint32_t Ticks = 0;    // the virtual clock at the end
};

struct HostOptions {
  std::string ShotDir = ".";
  uint32_t PollLimitMs = 60000;  // as HeadlessDisplay's
};

// Runs programMain headless on the script. The process's other state (the program-wide
// variables, the current folder) is the caller's to set.
HostedRun RunHosted(void (*programMain)(), const KeyScript& script,
                    const HostOptions& options = HostOptions{});
