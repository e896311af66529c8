/*
 * Runs the built tool through RunProgram, putting its path ahead of the words.
 */
#include "support/tool_run.h"

#include "support/files.h"

RunResult RunTool(const std::string& dir, const std::vector<std::string>& words) {
  std::vector<std::string> args = {THREEDOTOOL_EXE};
  args.insert(args.end(), words.begin(), words.end());
  return RunProgram(args, dir);
}

RunResult ImportModel(const std::string& dir, const ModelImport& import) {
  // Without Bytes, In is used as it stands; an empty string still writes a file.
  if (import.Bytes) {
    WriteFileBytes(dir + "/" + import.In, *import.Bytes);
  }
  std::vector<std::string> words = {"import", import.In, import.Out};
  words.insert(words.end(), import.Options.begin(), import.Options.end());
  return RunTool(dir, words);
}
