// The words after a command: file names and options.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct CommandWords {
  std::vector<std::string> Files;              // in order
  std::map<std::string, std::string> Options;  // "--fit" -> "", "--depth" -> "40"
};

// Options are the words beginning "--"; those named in takesValue take the next word as their
// value. False with a reason for an option not in known, a missing value, an option given twice,
// or a number of files other than fileCount.
bool SplitCommandWords(const std::vector<std::string>& words, const std::set<std::string>& known,
                       const std::set<std::string>& takesValue, size_t fileCount,
                       CommandWords& split, std::string& reason);

// Whether name ends in this extension (".obj"), in any letter case.
bool HasExtension(const std::string& name, const std::string& extension);
