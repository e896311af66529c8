/*
 * SearchFirst takes a sorted snapshot of the matching names in the current folder, and Report then
 * hands them out one per call, for SearchNext too. The snapshot and position live in the caller's
 * record, so several searches can be under way at once, but they share the one SearchResult. File
 * type, size and permissions are looked up only when a name is reported.
 */
#include "platform/pc/dir_search.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

int16_t SearchResult = 0;

namespace {

constexpr int16_t NoMoreFiles = 18;

std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) {
    // tolower is undefined for negative values, which a plain char may hold for bytes from 0x80.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

// Backtracking over the last '*' keeps this linear in practice and never recursive.
bool MatchFolded(const std::string& pattern, const std::string& name) {
  size_t p = 0;
  size_t n = 0;
  size_t star = std::string::npos;
  size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // The last star takes one more character and matching restarts after it. For "*ab" on "aab",
      // the first try fails at the second a; the star then takes the first a and "ab" fits.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // Stars left over at the end of the name match an empty run.
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

// Fills the record with the next match that still is an ordinary file.
void Report(SearchRecord& record) {
  namespace fs = std::filesystem;
  while (record.NextMatch < record.Matches.size()) {
    // The position moves on before the checks, so a file deleted since the snapshot is skipped
    // once and not met again.
    const std::string& name = record.Matches[record.NextMatch++];
    std::error_code error;
    fs::file_status status = fs::status(name, error);
    if (error || !fs::is_regular_file(status)) {
      continue;
    }
    uintmax_t size = fs::file_size(name, error);
    // A size beyond 32 bits is reported as UINT32_MAX, an unreadable one as 0.
    record.Size = error ? 0 : static_cast<uint32_t>(std::min<uintmax_t>(size, UINT32_MAX));
    bool writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    record.Attr = writable ? faArchive : faReadOnly | faArchive;
    std::memset(record.Name, 0, sizeof record.Name);
    std::memcpy(record.Name, name.data(), std::min<size_t>(name.size(), SearchNameSize - 1));
    SearchResult = 0;
    return;
  }
  SearchResult = NoMoreFiles;
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  return MatchFolded(Folded(pattern), Folded(name));
}

void SearchFirst(const char* Pattern, uint16_t /*Attributes*/, SearchRecord& Record) {
  namespace fs = std::filesystem;
  Record.Matches.clear();
  Record.NextMatch = 0;
  std::string pattern = Pattern == nullptr ? "" : Pattern;
  std::error_code error;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || name.size() >= SearchNameSize) {
      continue;
    }
    if (WildcardMatch(pattern, name)) {
      Record.Matches.push_back(name);
    }
  }
  std::sort(Record.Matches.begin(), Record.Matches.end(),
            [](const std::string& a, const std::string& b) {
              std::string fa = Folded(a);
              std::string fb = Folded(b);
              // Names that differ only in case, such as "A" and "a", fall back to byte order,
              // which keeps the listing stable.
              return fa != fb ? fa < fb : a < b;
            });
  Report(Record);
}

void SearchNext(SearchRecord& Record) {
  Report(Record);
}
