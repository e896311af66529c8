#include "engine/reading/obj_lines.h"

#include <algorithm>
#include <limits>

#include "engine/reading/reader_reasons.h"
#include "engine/reading/text_words.h"
#include "model/digit_words.h"

namespace {

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// What is left of a line: [At, End), End moved back to a '#' once one is met, as the comment
// starts there. Readable is the end of the bytes that may be looked at past the line, so that a
// number is read in one pass without first finding where its word ends: no number runs on over
// a line break or a '#'.
struct LineRest {
  const char* At;
  const char* End;
  const char* Readable;
};

// Moves on to the next word; false when the line (up to its comment) has none left.
bool AtWord(LineRest& rest) {
  while (rest.At < rest.End && IsBlank(*rest.At)) {
    ++rest.At;
  }
  if (rest.At < rest.End && *rest.At == '#') {
    rest.End = rest.At;
  }
  return rest.At < rest.End;
}

// The word at rest.At, taken.
std::string_view TakeWord(LineRest& rest) {
  const char* begin = rest.At;
  while (rest.At < rest.End && !IsBlank(*rest.At) && *rest.At != '#') {
    ++rest.At;
  }
  return std::string_view(begin, static_cast<size_t>(rest.At - begin));
}

// Whether the word that starts at rest.At ends `length` characters on.
bool WordEndsAfter(const LineRest& rest, size_t length) {
  const char* end = rest.At + length;
  return end == rest.End || (end < rest.End && (IsBlank(*end) || *end == '#'));
}

// The next word as a coordinate, taken; false when it is no number.
bool TakeCoordinate(LineRest& rest, Real48& value, bool& overRange) {
  const size_t length = Real48FromShortNumber(
      std::string_view(rest.At, static_cast<size_t>(rest.Readable - rest.At)), value);
  if (length > 0 && WordEndsAfter(rest, length)) {
    rest.At += length;
    overRange = false;
    return true;
  }
  return ParseCoordinate(TakeWord(rest), value, overRange);
}

// "v x y z", with up to four numbers after them (a weight, or a colour) that are not kept.
bool ReadVertex(LineRest& rest, IndexedMesh& mesh) {
  Point3 point;
  bool over[3] = {false, false, false};
  Real48* axes[3] = {&point.X, &point.Y, &point.Z};
  for (int a = 0; a < 3; ++a) {
    if (!AtWord(rest) || !TakeCoordinate(rest, *axes[a], over[a])) {
      return false;
    }
  }
  for (int extra = 1; AtWord(rest); ++extra) {
    Real48 ignored;
    bool ignoredOver = false;
    if (extra > 4 || !TakeCoordinate(rest, ignored, ignoredOver)) {
      return false;
    }
  }
  if (over[0] || over[1] || over[2]) {
    mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
  }
  mesh.Points.push_back(point);
  return true;
}

// The common vertex line, three numbers of the common form after "v" with blanks between them
// and nothing after them, read in one pass; false, with nothing taken, for any other.
bool ReadCommonVertex(const LineRest& rest, IndexedMesh& mesh) {
  Real48 axes[3];
  const char* p = rest.At;
  for (Real48& axis : axes) {
    if (p == rest.End || !IsBlank(*p)) {
      return false;  // a word runs on, or a comment starts
    }
    while (p < rest.End && IsBlank(*p)) {
      ++p;
    }
    const size_t length =
        Real48FromShortNumber(std::string_view(p, static_cast<size_t>(rest.Readable - p)), axis);
    if (length == 0) {
      return false;
    }
    p += length;
  }
  while (p < rest.End && IsBlank(*p)) {
    ++p;
  }
  if (p != rest.End) {
    return false;
  }
  mesh.Points.push_back(Point3{axes[0], axes[1], axes[2]});
  return true;
}

// Whether the rest of a vertex line is three plain decimals ("-12.5", "3", at most 18 digits
// each, a point with a digit after it, blanks between them, nothing after them), which the
// readers above take without fail and never find beyond the 6-byte range: such a line is
// certain to be a point without being converted.
//
// Eight bytes at a time: 1 for a plain vertex line, 0 for another, -1 when it cannot tell (too
// few bytes readable, or a run of eight digits).
int QuickPlainVertex(const LineRest& rest) {
  const char* p = rest.At;
  for (int axis = 0; axis < 3; ++axis) {
    if (p == rest.End || !IsBlank(*p)) {
      return 0;
    }
    while (p < rest.End && IsBlank(*p)) {
      ++p;
    }
    // A sign, 7 digits, a point and a load of 8 bytes; the byte at the line's end, when more
    // follow, is its break, which no digit run or point crosses.
    if (rest.Readable - p < 17) {
      return -1;
    }
    p += *p == '-' ? 1 : 0;
    int whole = 0;
    DigitValues(p, whole);
    if (whole == 0 || whole == 8) {
      return whole == 0 ? 0 : -1;
    }
    p += whole;
    if (*p == '.') {
      int fraction = 0;
      DigitValues(p + 1, fraction);
      if (fraction == 0 || fraction == 8) {
        return fraction == 0 ? 0 : -1;
      }
      p += 1 + fraction;
    }
  }
  while (p < rest.End && IsBlank(*p)) {
    ++p;
  }
  return p == rest.End ? 1 : 0;
}

bool IsPlainVertex(const LineRest& rest) {
  const int quick = DigitWordsWork ? QuickPlainVertex(rest) : -1;
  if (quick >= 0) {
    return quick == 1;
  }
  const char* p = rest.At;
  for (int axis = 0; axis < 3; ++axis) {
    if (p == rest.End || !IsBlank(*p)) {
      return false;
    }
    while (p < rest.End && IsBlank(*p)) {
      ++p;
    }
    if (p < rest.End && *p == '-') {
      ++p;
    }
    int digits = 0;
    for (; p < rest.End && static_cast<unsigned char>(*p - '0') < 10; ++p) {
      ++digits;
    }
    if (digits == 0) {
      return false;
    }
    if (p < rest.End && *p == '.') {
      const char* point = p;
      for (++p; p < rest.End && static_cast<unsigned char>(*p - '0') < 10; ++p) {
        ++digits;
      }
      if (p == point + 1) {
        return false;
      }
    }
    if (digits > 18) {
      return false;
    }
  }
  while (p < rest.End && IsBlank(*p)) {
    ++p;
  }
  return p == rest.End;
}

// The point number a corner such as "7", "7/2", "7//3" or "-1/2/3" names; false with a reason.
bool ResolveCorner(std::string_view corner, size_t count, uint32_t& number, std::string& reason) {
  const std::string_view first = corner.substr(0, corner.find('/'));
  long index = 0;
  if (!ParseInteger(first, index) || index == 0) {
    reason = "\"" + std::string(corner) + "\" is not a point number.";
    return false;
  }
  const long long position = index > 0 ? index - 1LL : static_cast<long long>(count) + index;
  if (position < 0 || position >= static_cast<long long>(count)) {
    reason = "point " + std::to_string(index) + " does not exist (" + std::to_string(count) +
             " points read so far).";
    return false;
  }
  number = static_cast<uint32_t>(position);
  return true;
}

// The digits at rest.At, at most 7 of them, as a number; their count, 0 for none or more.
size_t ShortWhole(const LineRest& rest, uint64_t& value) {
  if (DigitWordsWork && rest.Readable - rest.At >= 8) {
    int count = 0;
    const uint64_t values = DigitValues(rest.At, count);
    if (count == 0 || count == 8) {
      return 0;
    }
    value = NumberOfDigits(values, count);
    return static_cast<size_t>(count);
  }
  const char* p = rest.At;
  value = 0;
  while (p < rest.End && p - rest.At < 8 && static_cast<unsigned char>(*p - '0') < 10) {
    value = value * 10 + static_cast<unsigned>(*p - '0');
    ++p;
  }
  return p - rest.At < 8 ? static_cast<size_t>(p - rest.At) : 0;
}

// The common corner, a point number of at most 7 digits counted from 1 that exists, with or
// without the numbers after its '/', taken in one pass; false, with nothing taken, for any other.
bool TakeShortCorner(LineRest& rest, size_t count, uint32_t& number) {
  uint64_t index = 0;
  const size_t length = ShortWhole(rest, index);
  const char* p = rest.At + length;
  if (length == 0 || index == 0 || index > count ||
      (!WordEndsAfter(rest, length) && (p == rest.End || *p != '/'))) {
    return false;
  }
  number = static_cast<uint32_t>(index - 1);
  rest.At = p;
  TakeWord(rest);  // what follows the '/' names texture coordinates and normals
  return true;
}

// points: how many vertex lines have been read so far, converted or not.
bool ReadFace(LineRest& rest, unsigned long line, const ReadLimits& limits, size_t points,
              IndexedMesh& mesh, std::string& reason) {
  const size_t first = mesh.Corners.size();
  while (AtWord(rest)) {
    uint32_t number = 0;
    if (!TakeShortCorner(rest, points, number) &&
        !ResolveCorner(TakeWord(rest), points, number, reason)) {
      reason = AtLine(line) + reason;
      return false;
    }
    mesh.Corners.push_back(number);
  }
  if (mesh.Corners.size() < first + 3) {
    reason = AtLine(line) + FewPointsText(mesh.Corners.size() - first);
    return false;
  }
  return EndFace(mesh, line, limits, reason);
}

// A corner of a face in a piece, whose points before it are not yet known: its point counted
// from the piece's first, the points it needs before the piece noted. False for a corner that
// names no point whatever comes before it.
// points: how many vertex lines the piece has read so far, converted or not.
bool TakePieceCorner(LineRest& rest, size_t points, MeshPiece& piece) {
  const long long read = static_cast<long long>(points);
  uint32_t number = 0;
  long index = 0;
  if (TakeShortCorner(rest, std::numeric_limits<uint32_t>::max(), number)) {
    index = static_cast<long>(number) + 1;
  } else {
    const std::string_view corner = TakeWord(rest);
    // Counting back further than a mesh numbers, it names no point whatever comes before.
    if (!ParseInteger(corner.substr(0, corner.find('/')), index) || index == 0 ||
        index < -static_cast<long>(MostMeshNumbers)) {
      return false;
    }
  }
  if (index > 0) {
    piece.PointsNeeded = std::max(piece.PointsNeeded, index - read);
    piece.Mesh.Corners.push_back(static_cast<uint32_t>(index - 1));
  } else {
    piece.PointsNeeded = std::max(piece.PointsNeeded, -index - read);
    piece.FromEnd.push_back(static_cast<uint32_t>(piece.Mesh.Corners.size()));
    piece.Mesh.Corners.push_back(static_cast<uint32_t>(read + index));
  }
  return true;
}

// A face of a piece; false for any face the reading in order would refuse (its reason is then
// that reading's to give). Out of line, so that the reading in order keeps its registers.
__attribute__((noinline)) bool ReadPieceFace(LineRest& rest, unsigned long line, size_t points,
                                             MeshPiece& piece) {
  IndexedMesh& mesh = piece.Mesh;
  const size_t first = mesh.Corners.size();
  while (AtWord(rest)) {
    if (!TakePieceCorner(rest, points, piece)) {
      return false;
    }
  }
  std::string reason;
  return mesh.Corners.size() >= first + 3 && EndFace(mesh, line, ReadLimits{}, reason);
}

// Whether the line's first word is the one-letter keyword, taken when it is.
bool TakeKeyword(LineRest& rest, char keyword) {
  if (*rest.At != keyword || !WordEndsAfter(rest, 1)) {
    return false;
  }
  ++rest.At;
  return true;
}

}  // namespace

// Room for what this many bytes of OBJ text usually hold, so that the arrays are not copied as
// they grow: their pages cost a large model more than its reading does. Only the room used is
// ever touched, so that a guess too large costs no memory, and one too small the copies it would
// have cost anyway. Beyond the first 256 MiB of a file they grow as they fill.
void ReserveForText(IndexedMesh& mesh, long long size) {
  constexpr long long mostReserved = 256LL << 20;
  const size_t bytes = static_cast<size_t>(std::clamp(size, 0LL, mostReserved));
  mesh.Points.reserve(bytes / 24);  // "v 0.123456 -1.234567 12.345678" and its line break
  mesh.Corners.reserve(bytes / 5);  // " 123456" and the like, a face after the points
  mesh.FaceEnds.reserve(bytes / 16);
  mesh.FaceLines.reserve(bytes / 16);
}

bool ReadObjLines(StreamBuffer& in, const ReadLimits& limits, bool convertPlain, IndexedMesh& mesh,
                  MeshPiece* piece, std::string& reason) {
  size_t plain = 0;  // plain vertex lines counted, not converted
  std::string_view line;
  while (NextLine(in, line)) {
    LineRest rest{line.data(), line.data() + line.size(), ReadableEnd(in)};
    if (!AtWord(rest)) {
      continue;
    }
    if (TakeKeyword(rest, 'v')) {
      if (mesh.Points.size() + plain > MostMeshNumbers) {
        reason = AtLine(in.Line) + "more points than this tool numbers.";
        return false;
      }
      if (!convertPlain && IsPlainVertex(rest)) {
        ++plain;
      } else if (!ReadCommonVertex(rest, mesh) && !ReadVertex(rest, mesh)) {
        reason = AtLine(in.Line) + "a point needs three numbers.";
        return false;
      }
    } else if (TakeKeyword(rest, 'f')) {
      if (piece != nullptr
              ? !ReadPieceFace(rest, in.Line, mesh.Points.size() + plain, *piece)
              : !ReadFace(rest, in.Line, limits, mesh.Points.size() + plain, mesh, reason)) {
        return false;
      }
    }
  }
  if (piece != nullptr) {
    piece->PlainPoints = plain;
  }
  if (!in.Failure.empty()) {
    reason = in.Failure;
    return false;
  }
  return true;
}
