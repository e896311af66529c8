#include "support/tool_run.h"

RunResult RunTool(const std::string& dir, const std::vector<std::string>& words) {
  std::vector<std::string> args = {THREEDOTOOL_EXE};
  args.insert(args.end(), words.begin(), words.end());
  return RunProgram(args, dir);
}
