// Runs of the real executables for the tests, each in a process of its own and all started one
// way: the headless program on a key script, in a fresh folder of its own, with what a user could
// see afterwards; and any command, for the tools and the command line. Each run has a time limit,
// so that a program that hangs (on a FIFO, say) fails its test instead of stopping the suite.
// The helpers for the folders they run in and the files they write come with it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/picture.h"
#include "support/temp_folder.h"

struct RunResult {
  int Status = -1;        // the exit status (-1 when the program did not exit normally)
  int Signal = 0;         // the signal that ended it, when one did (SIGKILL at the time limit)
  bool TimedOut = false;  // killed at the time limit
  std::string Out;        // standard output
  std::string Err;        // standard error
  std::string Dir;        // the folder it ran in; shots are written there too
  // The shot NAME of the run, read back; fails the current test (and is empty) when it is missing.
  Picture Shot(const std::string& name) const;
  std::string Path(const std::string& file) const { return Dir + "/" + file; }
};

// NAME=VALUE pairs added to a program's environment (replacing a variable of the same name).
using Environment = std::vector<std::pair<std::string, std::string>>;

// The time a run is given unless its test says otherwise: far beyond any run of the suite, even
// under the sanitizers, so that only a hang reaches it.
constexpr std::chrono::milliseconds RunLimit = std::chrono::seconds(120);

// A program started and not yet waited for.
struct StartedProgram {
  pid_t Pid = -1;       // -1 when it could not be started
  std::string Dir;      // the folder it runs in
  std::string OutPath;  // its standard output and error, in files outside Dir
  std::string ErrPath;
};

// Starts args (the first found on the PATH if it has no slash) in dir with env added to the
// environment, reading nothing, and leaves it running. SIGINT, SIGTERM and SIGHUP have their
// default actions in it and no signal is blocked, whatever the test runner had.
StartedProgram StartProgram(const std::vector<std::string>& args, const std::string& dir,
                            const Environment& env = {});

// Waits up to limit for the program to end (then kills it) and gives what it wrote; its output
// files are removed.
RunResult FinishProgram(const StartedProgram& started, std::chrono::milliseconds limit = RunLimit);

// Runs args as StartProgram starts them, to their end or the limit.
RunResult RunProgram(const std::vector<std::string>& args, const std::string& dir,
                     const Environment& env = {}, std::chrono::milliseconds limit = RunLimit);

// Runs the program headless in dir (made fresh when empty) with this key script text and these
// extra files copied in first (name -> bytes).
struct Scenario {
  std::string Keys;
  std::string Dir;
  std::vector<std::pair<std::string, std::string>> Files;
  std::vector<std::string> ExtraArgs;
};
RunResult RunScenario(const Scenario& scenario);
