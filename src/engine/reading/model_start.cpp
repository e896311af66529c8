/*
 * Tells text from other bytes at the head of a file and hands out its lines for the recognitions
 * to judge. StartOf wraps the bytes without copying them, so they must outlive the ModelStart and
 * the views cut from it.
 */
#include "engine/reading/model_start.h"

#include "engine/reading/byte_stream.h"

namespace {

bool IsText(std::string_view text) {
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && (u < '\t' || u > '\r')) {
      return false;
    }
  }
  return true;
}

}  // namespace

ModelStart StartOf(const uint8_t* start, size_t count, long long size) {
  ModelStart model;
  model.Bytes = std::string_view(reinterpret_cast<const char*>(start), count);
  model.Size = size;
  model.Text = IsText(model.Bytes);
  model.Whole = size >= 0 && static_cast<unsigned long long>(size) <= count;
  return model;
}

bool NextStartLine(StartLines& lines, std::string_view& line) {
  while (!lines.Text.empty()) {
    const size_t end = lines.Text.find('\n');
    // A last line without its break may be cut short: "OF" could be the head of "OFF". It is taken
    // as it stands only when the bytes are the whole file.
    if (end == std::string_view::npos && !lines.Whole) {
      return false;
    }
    line = lines.Text.substr(0, end);
    lines.Text.remove_prefix(end == std::string_view::npos ? lines.Text.size() : end + 1);
    line = line.substr(0, line.find('#'));
    std::string_view probe = line;
    if (!NextWord(probe).empty()) {
      return true;
    }
  }
  return false;
}

std::string_view FirstStartWord(const ModelStart& start) {
  StartLines lines = LinesOf(start);
  std::string_view line;
  if (!NextStartLine(lines, line)) {
    return std::string_view();
  }
  return NextWord(line);
}
