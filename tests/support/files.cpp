/*
 * Reads and writes whole files in binary mode, so that no byte is translated, and lists a folder's
 * names.
 */
#include "support/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  // The iterator gives entries in no set order, leaves out . and .., and does not enter
  // subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
