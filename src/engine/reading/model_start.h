// The first bytes of a model file, as the readers' recognitions look at them: a format is known
// by its content rather than by its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How many first bytes are looked at, when the file has them.
constexpr size_t SniffedBytes = 4096;

struct ModelStart {
  std::string_view Bytes;  // the first bytes, at most SniffedBytes
  long long Size = -1;     // the file's whole length, -1 when not known
  bool Text = false;       // no control character in them but the tab to the carriage return
  bool Whole = false;      // they are all the file holds
};

// The start of a file of size bytes (-1 when not known) from its first count bytes.
ModelStart StartOf(const uint8_t* start, size_t count, long long size);

// The lines of the start without their comments ('#' to the end of the line) that hold a word,
// one at a time; the last, cut off by the end of the bytes, is left out unless the bytes are
// the whole file.
struct StartLines {
  std::string_view Text;
  bool Whole = false;
};

inline StartLines LinesOf(const ModelStart& start) {
  return StartLines{start.Bytes, start.Whole};
}

// The next line of words, its comment cut off; false when there is none. line is set to every
// line passed, the last one too.
bool NextStartLine(StartLines& lines, std::string_view& line);

// The first word of the start's first line of words; empty when it has none.
std::string_view FirstStartWord(const ModelStart& start);
