/*
 * Reads OFF text into an indexed mesh, and judges from a file's first bytes whether it is one. The
 * reading goes strictly forward: preamble, header word, counts, points, then faces, whose corners
 * are checked against the points already read. One TextWords carries the place in the text from
 * step to step, its Rest being what is left of the current line. Each step returns false with a
 * reason, and the mesh may then hold part of the model. The recognition works on the sniffed bytes
 * instead, but shares the tests of the header word with the reading.
 */
#include "engine/reading/off_reader.h"

#include <vector>

#include "engine/reading/fourth_axis.h"
#include "engine/reading/reader_reasons.h"
#include "engine/reading/text_words.h"

namespace {

// Whether the line is two or three whole numbers: the counts of an OFF without its header.
bool IsCountsLine(std::string_view line) {
  int count = 0;
  for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
    long value = 0;
    // The count goes up only for a word that is a whole number from 0 on, so "8 6 12" and "8 6"
    // pass, while "8 6 12 0" fails at its fourth word and "8 0.5" at its second.
    if (!ParseInteger(word, value) || value < 0 || ++count > 3) {
      return false;
    }
  }
  return count >= 2;
}

// The first word after "{", "=" and an appearance block, as an OFF file may begin; line is then
// the rest of its line.
std::string_view FirstOffWord(StartLines& lines, std::string_view& line) {
  // Both are kept from line to line, as an appearance block usually spans several.
  int depth = 0;
  bool inBlock = false;
  while (NextStartLine(lines, line)) {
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
        // NextWord has cut the first word off line, so the whole line is put back for
        // IsCountsLine: of "8 6" only "6" would be left, one number too few for counts.
        line = whole;
        return word;
      }
    }
  }
  return std::string_view();
}

// Skips "{", "=" and an appearance block before the header; word is the first word after them.
bool SkipPreamble(TextWords& words, std::string_view& word, std::string& reason) {
  for (word = NextTextWord(words); word == "{" || word == "="; word = NextTextWord(words)) {
  }
  if (word != "appearance") {
    return true;
  }
  int depth = 0;
  bool opened = false;
  // The depth is 0 before the first brace as well as after the last, so opened tells the two
  // apart. Braces are counted by character, since they may be joined to other words: "{ material {
  // } }" takes the depth through 1, 2, 1 and 0, and the word after that is the header's.
  while (!opened || depth > 0) {
    word = NextTextWord(words);
    if (word.empty()) {
      reason = "the appearance block is never closed.";
      return false;
    }
    for (char c : word) {
      depth += c == '{' ? 1 : c == '}' ? -1 : 0;
      opened = opened || c == '{';
    }
  }
  word = NextTextWord(words);
  return true;
}

// The header word and dimension, or none; word is then the first count.
bool ReadHeader(TextWords& words, std::string_view& word, int& dimensions, std::string& reason) {
  dimensions = 3;
  bool takesDimension = false;
  if (IsOffFamilyWord(word)) {
    reason = "holds a " + std::string(word) +
             " object, not an OFF model; not a model this tool "
             "reads.";
    return false;
  }
  if (!IsOffHeaderWord(word, dimensions, takesDimension)) {
    return true;  // no header: the counts come first
  }
  if (takesDimension) {
    long n = 0;
    if (!ParseInteger(NextTextWord(words), n) || n < 1 || n > 1000) {
      reason = AtLine(words.In->Line) + "expected the number of dimensions after nOFF.";
      return false;
    }
    // The number given replaces the usual 3, and a "4" prefix still adds its one: "nOFF 4" gives 3
    // + 4 - 3 = 4, and "4nOFF 3" gives 4 + 3 - 3 = 4. The limit of 1000 above keeps the cast and
    // the sum within an int.
    dimensions += static_cast<int>(n) - 3;
  }
  if (dimensions != 3 && dimensions != 4) {
    reason = std::to_string(dimensions) + "-dimensional OFF cannot be shown.";
    return false;
  }
  // After a header the next word is the first count, on the same line or a later one, unless it is
  // the mark of the binary form.
  word = NextTextWord(words);
  if (word == "BINARY") {
    reason = "binary OFF is not read; write it as text.";
    return false;
  }
  return true;
}

bool ReadCounts(TextWords& words, std::string_view first, long& points, long& faces,
                std::string& reason) {
  // The counts may share the header's line; the edges after them are not needed.
  const unsigned long line = words.In->Line;
  if (first.empty() || !ParseInteger(first, points) || !ParseInteger(NextTextWord(words), faces) ||
      points < 0 || faces < 0) {
    reason = AtLine(line) + "expected the counts of points and faces.";
    return false;
  }
  // What is left of the line, such as the 12 of "8 6 12", is dropped so that it cannot be taken
  // for a coordinate.
  words.Rest = std::string_view();
  return true;
}

// Points of four coordinates, seen in three dimensions once all are read.
bool ReadFourDimensionalPoints(TextWords& words, long count, bool dropFourth, IndexedMesh& mesh,
                               std::string& reason) {
  // Four numbers a point, one after another: point i starts at 4 * i. They are gathered first
  // because the step down to three dimensions is given all the points at once.
  std::vector<double> xyzw;
  for (long i = 0; i < count; ++i) {
    if (!NextWordLine(words)) {
      reason = "the file ends before its " + std::to_string(count) + " points.";
      return false;
    }
    for (int axis = 0; axis < 4; ++axis) {
      Real48 value;
      bool over = false;
      if (!ParseCoordinate(NextWord(words.Rest), value, over)) {
        reason = AtLine(words.In->Line) + "a point of 4-dimensional OFF needs four numbers.";
        return false;
      }
      xyzw.push_back(Real48ToDouble(value));
    }
  }
  return AddFourDimensionalPoints(xyzw, dropFourth, mesh, reason);
}

bool ReadPoints(TextWords& words, long count, IndexedMesh& mesh, std::string& reason) {
  for (long i = 0; i < count; ++i) {
    if (!NextWordLine(words)) {
      reason = "the file ends before its " + std::to_string(count) + " points.";
      return false;
    }
    Point3 point;
    bool over[3] = {false, false, false};
    // The three are taken from the line in this order, and the first that is missing or no number
    // ends the reading. Words after them, such as a colour or a normal, are not parsed here.
    if (!ParseCoordinate(NextWord(words.Rest), point.X, over[0]) ||
        !ParseCoordinate(NextWord(words.Rest), point.Y, over[1]) ||
        !ParseCoordinate(NextWord(words.Rest), point.Z, over[2])) {
      reason = AtLine(words.In->Line) + "a point needs three numbers.";
      return false;
    }
    if (over[0] || over[1] || over[2]) {
      // The size before push_back is the number this point is about to get, so the note has to be
      // made first.
      mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
    }
    mesh.Points.push_back(point);
  }
  return true;
}

bool ReadFace(TextWords& words, IndexedMesh& mesh, std::string& reason) {
  const unsigned long line = words.In->Line;
  long count = 0;
  if (!ParseInteger(NextWord(words.Rest), count) || count < 1) {
    reason = AtLine(line) + "expected a face: its number of points, then the points.";
    return false;
  }
  const long points = static_cast<long>(mesh.Points.size());
  // The count is the file's own claim, but the loop cannot run past the line: a face that claims
  // 1000 points and lists 4 is refused at the fifth, where the word is empty.
  for (long k = 0; k < count; ++k) {
    const std::string_view word = NextWord(words.Rest);
    long index = 0;
    if (word.empty()) {
      reason = AtLine(line) + "expected a face: its number of points, then the points.";
      return false;
    }
    // OFF counts its points from 0, unlike OBJ: with 8 points, 0 to 7 exist and 8 does not.
    if (!ParseInteger(word, index) || index < 0 || index >= points) {
      reason = AtLine(line) + "point " + std::string(word) +
               " does not exist (points are numbered 0 to " + std::to_string(points - 1) + ").";
      return false;
    }
    mesh.Corners.push_back(static_cast<uint32_t>(index));
  }
  // Checked only after the corners, so that a point number that does not exist is the fault named
  // first. The corners are in the mesh by now, but the face is not closed until the caller's
  // EndFace.
  if (count < 3) {
    reason = AtLine(line) + FewPointsText(static_cast<size_t>(count));
    return false;
  }
  return true;
}

}  // namespace

bool IsOffHeaderWord(std::string_view word, int& dimensions, bool& takesDimension) {
  dimensions = 3;
  takesDimension = false;
  // Each prefix is taken at most once and only in this order: "CNOFF" loses "C", then "N", and
  // matches, while "NCOFF" loses "N", is left as "COFF" and does not.
  for (const char* prefix : {"ST", "C", "N", "4", "n"}) {
    const std::string_view p(prefix);
    if (word.substr(0, p.size()) == p) {
      word.remove_prefix(p.size());
      dimensions += p == "4" ? 1 : 0;
      takesDimension = takesDimension || p == "n";
    }
  }
  return word == "OFF";
}

bool IsOffFamilyWord(std::string_view word) {
  // The other objects of the family, with any of their prefixes: MESH, CQUAD, nSKEL, ...
  for (const char* kind : {"MESH", "QUAD", "VECT", "BEZ", "SKEL", "INST", "LIST", "SPHERE", "BBOX",
                           "POLY", "TLIST", "GROUP", "DISCGRP", "COMMENT"}) {
    const std::string_view k(kind);
    if (word.size() >= k.size() && word.substr(word.size() - k.size()) == k) {
      return true;
    }
  }
  return false;
}

bool ReadOffMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason) {
  mesh = IndexedMesh{};
  TextWords words = WordsOf(in, '#');
  std::string_view word;
  long pointCount = 0;
  long faceCount = 0;
  int dimensions = 3;
  if (!SkipPreamble(words, word, reason) || !ReadHeader(words, word, dimensions, reason)) {
    return RefuseWithStream(in, reason);
  }
  // With a failure noted in the stream, the empty word goes on to ReadCounts, which refuses it,
  // and the refusal then passes through RefuseWithStream.
  if (word.empty() && in.Failure.empty()) {
    reason = "no counts of points and faces.";
    return false;
  }
  if (!ReadCounts(words, word, pointCount, faceCount, reason)) {
    return RefuseWithStream(in, reason);
  }
  // Refused on the declared count, before any point is read. ReadCounts has turned away negative
  // counts, so the casts here and below keep the value.
  if (static_cast<unsigned long>(faceCount) > limits.MostFaces) {
    reason = TooManyFacesText(limits.MostFaces, "line " + std::to_string(in.Line) + " declares " +
                                                    std::to_string(faceCount));
    return false;
  }
  if (static_cast<unsigned long>(pointCount) > MostMeshNumbers) {
    reason = "more points than this tool numbers.";
    return false;
  }
  if (dimensions == 4
          ? !ReadFourDimensionalPoints(words, pointCount, limits.DropFourthAxis, mesh, reason)
          : !ReadPoints(words, pointCount, mesh, reason)) {
    return RefuseWithStream(in, reason);
  }
  for (long f = 0; f < faceCount; ++f) {
    if (!NextWordLine(words)) {
      reason = "the file ends before its " + std::to_string(faceCount) + " faces.";
      return RefuseWithStream(in, reason);
    }
    // EndFace runs only once ReadFace has put all the face's corners in the mesh. Text after the
    // last declared face is not looked at.
    if (!ReadFace(words, mesh, reason) || !EndFace(mesh, in.Line, limits, reason)) {
      return false;
    }
  }
  return true;
}

// The family's other objects are claimed too, so that ReadOffMesh gets to refuse them by name.
bool LooksLikeOff(const ModelStart& start) {
  StartLines lines = LinesOf(start);
  std::string_view line;
  const std::string_view word = FirstOffWord(lines, line);
  int dimensions = 3;
  bool takesDimension = false;
  // Counts alone are taken for an OFF without its header only in text.
  return IsOffHeaderWord(word, dimensions, takesDimension) || IsOffFamilyWord(word) ||
         (start.Text && IsCountsLine(line));
}
