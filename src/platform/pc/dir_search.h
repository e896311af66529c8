// Directory search over the current directory: a first/next pair with a result code and a find
// record, by a DOS-style wildcard pattern.
//
// "*" matches any run of characters and "?" any one character, on the whole name and without
// regard to letter case ("*.3do*" finds CUBE.3DO and a.3dox, not cube3do). Only ordinary files
// are reported: no directories, no hidden dot-files. Matches come in a stable order, by name
// without regard to case, so that the same folder always lists the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t faReadOnly = 0x01;
constexpr uint16_t faHidden = 0x02;
constexpr uint16_t faSysFile = 0x04;
constexpr uint16_t faVolumeID = 0x08;
constexpr uint16_t faDirectory = 0x10;
constexpr uint16_t faArchive = 0x20;

constexpr int SearchNameSize = 256;  // today's names are up to 255 bytes

struct SearchRecord {
  uint8_t Attr = 0;
  uint32_t Size = 0;
  char Name[SearchNameSize] = {};  // the found name, NUL-terminated
  // The search's own state.
  std::vector<std::string> Matches;
  size_t NextMatch = 0;
};

// 0 when the last SearchFirst or SearchNext reported a match; 18 (no more files) otherwise.
extern int16_t SearchResult;

void SearchFirst(const char* Pattern, uint16_t Attributes, SearchRecord& Record);
void SearchNext(SearchRecord& Record);

// Whether name matches the wildcard pattern, without regard to letter case.
bool WildcardMatch(const std::string& pattern, const std::string& name);
