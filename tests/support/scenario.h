// Runs of the real executables for the tests, each in a process of its own: the headless program
// on a key script, in a fresh folder of its own, with what a user could see afterwards; and any
// command, for the tools and the command line.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/picture.h"
#include "support/temp_folder.h"

// A picture read back from a shot: its size and one colour index a pixel, row by row.
struct Shot {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Indexes;
  std::vector<uint32_t> Palette;  // 0xRRGGBB of each index
  uint8_t At(int x, int y) const { return Indexes[static_cast<size_t>(y * Width + x)]; }
  uint32_t RgbAt(int x, int y) const { return Palette[At(x, y)]; }
};

// Reads a palette PNG as the headless display writes it; false on any error.
bool ReadShot(const std::string& path, Shot& shot);

struct RunResult {
  int Status = -1;  // the exit status (-1 when the program did not exit normally)
  std::string Out;  // standard output
  std::string Err;  // standard error
  std::string Dir;  // the folder it ran in; shots are written there too
  // The shot NAME of the run, read back; fails the current test when it is missing.
  ::Shot LoadShot(const std::string& name) const;
  Picture Shot(const std::string& name) const;  // the same, as a picture (empty when missing)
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
