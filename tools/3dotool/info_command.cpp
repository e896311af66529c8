// 3dotool info FILE: what an object file holds and how the editor would take it.
#include <cstdio>

#include "3dotool/command_line.h"
#include "3dotool/commands.h"
#include "3dotool/object_info.h"
#include "3dotool/tool_messages.h"
#include "model/object_file.h"

int RunInfo(const std::vector<std::string>& words) {
  CommandWords split;
  std::string reason;
  if (!SplitCommandWords(words, {}, {}, 1, split, reason)) {
    return ReportUsageError("info: " + reason);
  }
  ObjectFileRead read;
  if (!ReadObjectFile(split.Files[0], read, reason)) {
    return ReportFileError(split.Files[0], reason);
  }
  std::fputs(DescribeObjectFile(split.Files[0], read).c_str(), stdout);
  return ExitOk;
}
