/*
 * Checks the file search that walks a folder with a DOS wildcard: the matcher alone, then
 * SearchFirst and SearchNext over real files in a temporary folder. Each step leaves its outcome
 * in the global SearchResult, where 0 means the record holds a name.
 */
#include "platform/pc/dir_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> Found(const char* pattern) {
  std::vector<std::string> names;
  SearchRecord record;
  // SearchNext goes on from the record that SearchFirst filled, so both must be given the same
  // one.
  for (SearchFirst(pattern, faArchive, record); SearchResult == 0; SearchNext(record)) {
    names.push_back(record.Name);
  }
  return names;
}

TEST(WildcardMatch, DosPatternsWithoutRegardToCase) {
  struct Case {
    const char* Pattern;
    const char* Name;
    bool Matches;
  } cases[] = {{"*.3do*", "CUBE.3DO", true}, {"*.3do*", "cube.3do", true},
               {"*.3do*", "a.3dox", true},   {"*.3do*", "cube3do", false},
               {"*.3do*", "x.3d", false},    {"?.txt", "a.TXT", true},
               {"?.txt", "ab.txt", false},   {"*", "", true},
               {"a*b*c", "aXbYbZc", true},   {"a*b*c", "aXbYcZ", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.Pattern, c.Name), c.Matches) << c.Pattern << " " << c.Name;
  }
}

TEST(DirSearch, OrdinaryFilesInCaseFoldedOrder) {
  const std::string old = std::filesystem::current_path();
  const std::string dir = MakeTempDir();
  ASSERT_EQ(chdir(dir.c_str()), 0);
  const std::string longName = std::string(200, 'L') + ".3do";
  for (const char* name : {"b.3DO", "A.3do", "c.3dox", "nope.txt", ".hidden.3do", "C.3do"}) {
    WriteFileBytes(name, "x");
  }
  WriteFileBytes(longName, "x");
  std::filesystem::create_directory("dir.3do");
  // The order ignores case, so b.3DO comes before C.3do. The hidden file and the directory fit the
  // pattern too, yet are left out.
  EXPECT_EQ(Found("*.3do*"),
            (std::vector<std::string>{"A.3do", "b.3DO", "C.3do", "c.3dox", longName}));
  EXPECT_TRUE(Found("*.none").empty());
  EXPECT_NE(SearchResult, 0);
  // Leave the folder before deleting it, or later tests would start in a working directory that no
  // longer exists.
  ASSERT_EQ(chdir(old.c_str()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
