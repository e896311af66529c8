/*
 * Writes the tool's messages to standard error under its name. The two error functions also return
 * the exit status, so that a caller can report and return in one statement.
 */
#include "3dotool/tool_messages.h"

#include <cstdio>

#include "platform/pc/escaped_text.h"

int ReportFileError(const std::string& file, const std::string& message) {
  // The escaped strings are temporaries that last until fprintf returns.
  std::fprintf(stderr, "3dotool: %s: %s\n", EscapeControls(file).c_str(),
               EscapeControls(message).c_str());
  return ExitFailure;
}

void ReportFileWarning(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "3dotool: %s: warning: %s\n", EscapeControls(file).c_str(),
               EscapeControls(message).c_str());
}

void ReportFileStep(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "3dotool: %s: %s\n", file.c_str(), message.c_str());
}

int ReportUsageError(const std::string& message) {
  std::fprintf(stderr, "3dotool: %s\nTry '3dotool --help'.\n", EscapeControls(message).c_str());
  return ExitUsage;
}
