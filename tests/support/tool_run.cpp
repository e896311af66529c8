/*
 * Puts the tool's path in front of a test's words and runs it through RunProgram; an import first
 * writes its input file into the run's folder.
 */
#include "support/tool_run.h"

#include "support/files.h"

RunResult RunTool(const std::string& dir, const std::vector<std::string>& words) {
  std::vector<std::string> args = {THREEDOTOOL_EXE};
  args.insert(args.end(), words.begin(), words.end());
  return RunProgram(args, dir);
}

RunResult ImportModel(const std::string& dir, const std::string& name, const std::string& bytes,
                      const std::vector<std::string>& options) {
  WriteFileBytes(dir + "/" + name, bytes);
  // Both names are relative, which works because the tool runs in dir.
  std::vector<std::string> words = {"import", name, "out.3do"};
  words.insert(words.end(), options.begin(), options.end());
  return RunTool(dir, words);
}
