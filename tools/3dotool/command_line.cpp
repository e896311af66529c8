/*
 * Sorts a command's words into files and options in one pass, stopping at the first one that does
 * not fit, and checks the number of files last. The reason it gives is meant to be shown to the
 * user.
 */
#include "3dotool/command_line.h"

#include <cctype>

bool SplitCommandWords(const std::vector<std::string>& words, const std::set<std::string>& known,
                       const std::set<std::string>& takesValue, size_t fileCount,
                       CommandWords& split, std::string& reason) {
  split = CommandWords{};
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Searching backwards from position 0 tests the prefix only. A word such as "-x" counts as a
    // file.
    if (word.rfind("--", 0) != 0) {
      split.Files.push_back(word);
      continue;
    }
    if (known.count(word) == 0) {
      reason = "unknown option '" + word + "'.";
      return false;
    }
    if (split.Options.count(word) != 0) {
      reason = "option '" + word + "' given twice.";
      return false;
    }
    std::string value;
    if (takesValue.count(word) != 0) {
      if (i + 1 == words.size()) {
        reason = "option '" + word + "' needs a value.";
        return false;
      }
      value = words[++i];
    }
    // An option without a value is stored with an empty one, so callers ask whether it is present.
    split.Options[word] = value;
  }
  if (split.Files.size() != fileCount) {
    reason = "expected " + std::to_string(fileCount) + (fileCount == 1 ? " file" : " files") +
             ", got " + std::to_string(split.Files.size()) + ".";
    return false;
  }
  return true;
}

bool HasExtension(const std::string& name, const std::string& extension) {
  if (name.size() < extension.size()) {
    return false;
  }
  const std::string tail = name.substr(name.size() - extension.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    // Only the name is lowered, so extension must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(tail[i])) != extension[i]) {
      return false;
    }
  }
  return true;
}
