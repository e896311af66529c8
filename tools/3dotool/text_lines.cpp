#include "3dotool/text_lines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "3dotool/decimal_to_odd.h"

std::vector<std::string> CommentFreeLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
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

bool ParseCoordinate(const std::string& word, double& value) {
  // strtod also takes "nan", "inf" and hexadecimal forms; a coordinate is plain decimal.
  if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos) {
    return false;
  }
  // An underflow gives 0, which is as near as an object can hold; an overflow gives infinity.
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || !std::isfinite(value)) {
    return false;
  }
  value = DecimalRoundedToOdd(word);  // so that the 6-byte real rounds the decimal only once
  return true;
}

bool ParseInteger(const std::string& word, long& value) {
  if (word.empty() || word.find_first_not_of("0123456789+-") != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtol(word.c_str(), &end, 10);
  return end == word.c_str() + word.size() && errno != ERANGE;
}
