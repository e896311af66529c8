/*
 * Turns failed file checks into reported errors, so a command can return any status but ExitOk as
 * it stands.
 */
#include "3dotool/command_files.h"

#include "3dotool/object_info.h"
#include "3dotool/tool_messages.h"

int CheckCommandOutput(const char* command, const CommandWords& split, OutputKind kind) {
  // Indexing is unchecked: split must already hold two files, input then output.
  const std::string& out = split.Files[1];
  std::string reason;
  if (!OutputAllowed(command, out, {split.Files[0]}, kind, split.Options.count(ForceOption) != 0,
                     reason)) {
    return ReportFileError(out, reason);
  }
  return ExitOk;
}

int ReadLoadableObject(const std::string& in, ObjectFileRead& read) {
  std::string reason;
  if (!ReadObjectFile(in, read, reason)) {
    return ReportFileError(in, reason);
  }
  // A file that was read can still be refused; the cause is then in read.Load, not reason.
  if (!read.Load.Accepted) {
    return ReportFileError(in, RefusalText(read.Load));
  }
  return ExitOk;
}
