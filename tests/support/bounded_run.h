// Real processes for the tests of files and signals: started with the default dispositions of
// SIGINT, SIGTERM and SIGHUP and nothing blocked (whatever the test runner had), with extra
// environment variables, and waited for with a time limit, so that a program that hangs (on a
// FIFO, say) fails its test instead of stopping the run.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

struct StartedProgram {
  pid_t Pid = -1;
  std::string OutPath;  // standard output and error go to files outside the program's folder
  std::string ErrPath;
};

struct FinishedProgram {
  int Status = -1;        // the exit status, when it exited
  int Signal = 0;         // the signal that ended it, when one did
  bool TimedOut = false;  // killed by the limit
  std::string Out;
  std::string Err;
};

// Starts args[0] (a path) with args in dir and these NAME=VALUE pairs added to the environment.
StartedProgram StartInFolder(const std::vector<std::string>& args, const std::string& dir,
                             const std::vector<std::pair<std::string, std::string>>& env = {});

// Waits up to seconds for it to end (then kills it) and collects what it wrote.
FinishedProgram FinishWithin(const StartedProgram& started, int seconds);

inline FinishedProgram RunWithin(const std::vector<std::string>& args, const std::string& dir,
                                 int seconds) {
  return FinishWithin(StartInFolder(args, dir), seconds);
}
