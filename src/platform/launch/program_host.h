// Running the whole program, or a part of it, inside a host process, again and again: the
// fuzzers and the tests. Each run starts from an empty keyboard on a headless display of its
// own, and whatever way it ends (a return, or Halt from anywhere) comes back here with its
// status, the graphics closed and every heap block released, ready for the next run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/headless_display.h"
#include "platform/headless/key_script.h"

struct HostedRun {
  int Status = 0;        // Halt's status; 0 when the program returned
  size_t ItemsUsed = 0;  // the script items done or typed (keys still in the keyboard count)
  uint32_t Ticks = 0;    // the virtual clock at the end
};

struct HostOptions {
  std::string ShotDir = ".";
  ShotTaker TakeShot;  // when set, the shots go here instead of into ShotDir
  uint32_t PollLimitMs = HeadlessDisplay::DefaultPollLimitMs;
};

// Runs program headless on the script. The process's other state (the program-wide variables,
// the current folder) is the caller's to set.
HostedRun RunHosted(const std::function<void()>& program, const KeyScript& script,
                    const HostOptions& options = HostOptions{});
