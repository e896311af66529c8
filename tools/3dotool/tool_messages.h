// What the tool tells on standard error, and its exit statuses.
#pragma once

#include <string>

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;  // a file could not be read, converted or written
constexpr int ExitUsage = 2;    // the command line was wrong

// The names and messages are written with their control characters escaped (escaped_text.h): a
// name or a word from a file cannot break the line or reach the terminal as a command.

// "3dotool: FILE: message" on standard error; returns ExitFailure.
int ReportFileError(const std::string& file, const std::string& message);
// "3dotool: FILE: warning: message" on standard error.
void ReportFileWarning(const std::string& file, const std::string& message);
// "3dotool: FILE: message" on standard error: what a command did, step by step.
void ReportFileStep(const std::string& file, const std::string& message);
// "3dotool: message" and a pointer to --help on standard error; returns ExitUsage.
int ReportUsageError(const std::string& message);
