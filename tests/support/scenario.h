// Runs of the real executables for the tests, each in a process of its own: the headless program
// on a key script, in a fresh folder of its own, with what a user could see afterwards; and any
// command, for the tools and the command line. The helpers for the folders they run in and the
// files they write come with it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/picture.h"
#include "support/temp_folder.h"

struct RunResult {
  int Status = -1;  // the exit status (-1 when the program did not exit normally)
  std::string Out;  // standard output
  std::string Err;  // standard error
  std::string Dir;  // the folder it ran in; shots are written there too
  // The shot NAME of the run, read back; fails the current test (and is empty) when it is missing.
  Picture Shot(const std::string& name) const;
  std::string Path(const std::string& file) const { return Dir + "/" + file; }
};

// Runs the program headless in dir (made fresh when empty) with this key script text and these
// extra files copied in first (name -> bytes).
struct Scenario {
  std::string Keys;
  std::string Dir;
  std::vector<std::pair<std::string, std::string>> Files;
  std::vector<std::string> ExtraArgs;
};
RunResult RunScenario(const Scenario& scenario);

// Runs args (the first found on the PATH if it has no slash) in dir, reading nothing, to its end.
RunResult RunProgram(const std::vector<std::string>& args, const std::string& dir);

// Starts args as RunProgram does, with its standard output and error written to the files out and
// err, and leaves it running; the process id, for waitpid.
pid_t StartProgram(std::vector<std::string> args, const std::string& dir, const std::string& out,
                   const std::string& err);
