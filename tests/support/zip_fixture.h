// Zip archives made in the tests (3MF is one): each entry deflated, its bytes given piece by
// piece so that an entry may inflate to far more than the test holds.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ZipEntry {
  std::string Name;
  size_t Size = 0;  // the entry's length once inflated
  // The entry's bytes from `at` on, at most `count` of them.
  std::function<std::string(size_t at, size_t count)> Bytes;
};

// An entry of these bytes.
ZipEntry ZipText(const std::string& name, const std::string& text);

// The archive's bytes.
std::string ZipArchive(const std::vector<ZipEntry>& entries);
