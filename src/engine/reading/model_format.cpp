#include "engine/reading/model_format.h"

#include <string_view>

#include "engine/reading/binary_numbers.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/off_reader.h"
#include "engine/reading/stl_reader.h"
#include "engine/reading/text_lines.h"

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

// The lines of the first bytes without their comments, one at a time; the last, cut off by the
// end of the bytes, is left out unless the bytes are all there is.
struct SniffLines {
  std::string_view Text;
  bool Whole = false;
};

bool NextSniffLine(SniffLines& lines, std::string_view& line) {
  while (!lines.Text.empty()) {
    const size_t end = lines.Text.find('\n');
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

bool IsObjKeyword(std::string_view word) {
  for (const char* keyword :
       {"v",     "vt",       "vn",       "vp",     "f",          "l",         "p",      "o",
        "g",     "s",        "mtllib",   "usemtl", "usemap",     "maplib",    "cstype", "deg",
        "curv",  "curv2",    "surf",     "lod",    "shadow_obj", "trace_obj", "bmat",   "step",
        "parm",  "trim",     "hole",     "scrv",   "sp",         "end",       "con",    "mg",
        "bevel", "c_interp", "d_interp", "ctech",  "stech",      "call",      "csh"}) {
    if (word == keyword) {
      return true;
    }
  }
  return false;
}

// Whether a line could be one of OBJ, written right or wrong: other formats that start their
// lines with letters are told apart by a word OBJ has not (NFF's "from", "tess"), a face of
// fractions (NFF's "f" colour) or a smoothing group of several numbers (NFF's "s" sphere).
bool IsObjLine(std::string_view first, std::string_view rest) {
  if (!IsObjKeyword(first)) {
    return false;
  }
  int count = 0;
  for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    ++count;
    if ((first == "f" || first == "l" || first == "p") &&
        word.find('.') != std::string_view::npos) {
      return false;
    }
  }
  return first != "s" || count <= 1;
}

// Whether every line of the first bytes is a line of OBJ.
bool LooksLikeObj(std::string_view text, bool whole) {
  SniffLines lines{text, whole};
  std::string_view line;
  while (NextSniffLine(lines, line)) {
    const std::string_view first = NextWord(line);
    if (!IsObjLine(first, line)) {
      return false;
    }
  }
  return true;
}

// Whether the line is two or three whole numbers: the counts of an OFF without its header.
bool IsCountsLine(std::string_view line) {
  int count = 0;
  for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
    long value = 0;
    if (!ParseInteger(word, value) || value < 0 || ++count > 3) {
      return false;
    }
  }
  return count >= 2;
}

// The first word after "{", "=" and an appearance block, as an OFF file may begin; line is then
// the rest of its line.
std::string_view FirstOffWord(SniffLines& lines, std::string_view& line) {
  int depth = 0;
  bool inBlock = false;
  while (NextSniffLine(lines, line)) {
    const std::string_view whole = line;
    for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
      if (inBlock) {
        for (char c : word) {
          depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        }
        inBlock = depth > 0 || word == "appearance";
      } else if (word == "appearance") {
        inBlock = true;
      } else if (word != "{" && word != "=") {
        line = whole;
        return word;
      }
    }
  }
  return std::string_view();
}

ModelFormat SniffText(std::string_view text, bool whole) {
  SniffLines lines{text, whole};
  std::string_view line;
  if (!NextSniffLine(lines, line)) {
    return ModelFormat::Library;
  }
  std::string_view rest = line;
  const std::string_view first = NextWord(rest);
  if (first == "solid") {
    return ModelFormat::TextStl;
  }
  if (IsObjKeyword(first)) {
    return LooksLikeObj(text, whole) ? ModelFormat::Obj : ModelFormat::Library;
  }
  SniffLines offLines{text, whole};
  const std::string_view word = FirstOffWord(offLines, line);
  int dimensions = 3;
  bool takesDimension = false;
  if (IsOffHeaderWord(word, dimensions, takesDimension) || IsOffFamilyWord(word) ||
      IsCountsLine(line)) {
    return ModelFormat::Off;
  }
  return ModelFormat::Library;
}

}  // namespace

ModelFormat SniffModelFormat(const uint8_t* start, size_t count, long long size) {
  if (count == 0) {
    return ModelFormat::Unknown;
  }
  const std::string_view text(reinterpret_cast<const char*>(start), count);
  const bool isText = IsText(text);
  if (count >= StlHeaderSize && size >= 0 &&
      static_cast<unsigned long long>(size) ==
          StlHeaderSize + uint64_t{Uint32At(start + 80, false)} * StlTriangleSize &&
      !(isText && text.substr(0, 5) == "solid")) {
    return ModelFormat::BinaryStl;
  }
  if (text.substr(0, 4) == "ply\n" || text.substr(0, 5) == "ply\r\n") {
    return ModelFormat::Ply;
  }
  if (!isText) {
    return ModelFormat::Library;
  }
  return SniffText(text, size >= 0 && static_cast<unsigned long long>(size) <= count);
}

const char* ModelFormatName(ModelFormat format) {
  switch (format) {
    case ModelFormat::Obj:
      return "OBJ";
    case ModelFormat::Off:
      return "OFF";
    case ModelFormat::TextStl:
      return "text STL";
    case ModelFormat::BinaryStl:
      return "binary STL";
    case ModelFormat::Ply:
      return "PLY";
    case ModelFormat::Library:
      return "a format of the model library";
    case ModelFormat::Unknown:
      break;
  }
  return "unknown";
}
