#include "3dotool/tool_messages.h"

#include <cstdio>

int ReportFileError(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "3dotool: %s: %s\n", file.c_str(), message.c_str());
  return ExitFailure;
}

void ReportFileWarning(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "3dotool: %s: warning: %s\n", file.c_str(), message.c_str());
}

void ReportFileStep(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "3dotool: %s: %s\n", file.c_str(), message.c_str());
}

int ReportUsageError(const std::string& message) {
  std::fprintf(stderr, "3dotool: %s\nTry '3dotool --help'.\n", message.c_str());
  return ExitUsage;
}
