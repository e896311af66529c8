// Files as the tests make and read them.
#pragma once

#include <string>
#include <vector>

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Makes or replaces the file with these bytes.
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The names in the folder, sorted, dot-files included.
std::vector<std::string> NamesIn(const std::string& dir);
