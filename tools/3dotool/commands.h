// The tool's commands. Each takes the words after its name and returns the exit status.
#pragma once

#include <string>
#include <vector>

int RunInfo(const std::vector<std::string>& words);
int RunImport(const std::vector<std::string>& words);
int RunExport(const std::vector<std::string>& words);
int RunRender(const std::vector<std::string>& words);
int RunThumbnail(const std::vector<std::string>& words);
