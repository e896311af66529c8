/*
 * Cuts text into lines and lines into words, and turns whole words into numbers, reporting a bad
 * word by returning false.
 */
#include "3dotool/text_lines.h"

#include <cerrno>
#include <cstdlib>

std::vector<std::string> CommentFreeLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= keeps an empty last line: a text ending in a line break, or an empty one, still yields
  // it. Blank and comment lines stay too, so index plus one is the line number.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const size_t hash = line.find('#');
    if (hash != std::string::npos) {
      line.erase(hash);
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
      ++i;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
      ++end;
    }
    if (end > i) {
      words.push_back(line.substr(i, end - i));
    }
    i = end;
  }
  return words;
}

bool ParseCoordinate(const std::string& word, Real48& value, bool& overRange) {
  // Straight from the decimal text: through a double it would be rounded twice.
  const Real48Number number = Real48FromNumberText(word);
  value = number.Value;
  overRange = number.OverRange;
  return number.IsNumber;
}

bool ParseInteger(const std::string& word, long& value) {
  // Refuses the leading blanks strtol would skip; a misplaced sign, as in 1-2, passes here but
  // fails the end check.
  if (word.empty() || word.find_first_not_of("0123456789+-") != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  // strtol leaves errno alone on success, so an old ERANGE would reject a good number.
  errno = 0;
  value = std::strtol(word.c_str(), &end, 10);
  return end == word.c_str() + word.size() && errno != ERANGE;
}
