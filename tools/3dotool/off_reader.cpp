/*
 * Reads OFF text in two passes. ContentLines first reduces the text to split lines that hold
 * words, each with its line number for messages; ReadOffMesh then takes them by position: the
 * counts, the points, the faces. Points are gathered in a local list, and ReadFace copies them
 * into each face, so the finished mesh holds no point numbers. An error ends the reading and
 * leaves the faces read before it in the mesh.
 */
#include "3dotool/off_reader.h"

#include "3dotool/text_lines.h"

namespace {

struct WordLine {
  std::vector<std::string> Words;
  size_t Number = 0;  // 1-based
};

// The lines that hold something, with the header word taken off the first.
std::vector<WordLine> ContentLines(const std::string& text) {
  std::vector<WordLine> content;
  const std::vector<std::string> lines = CommentFreeLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    WordLine line{SplitWords(lines[i]), i + 1};
    // The header may stand alone or before the counts: "OFF" leaves an empty line that is dropped
    // below, "OFF 8 6 12" leaves the counts. Once a line has been kept, the word is no longer
    // taken off.
    if (content.empty() && !line.Words.empty() && line.Words[0] == "OFF") {
      line.Words.erase(line.Words.begin());
    }
    if (!line.Words.empty()) {
      content.push_back(line);
    }
  }
  return content;
}

std::string AtLine(size_t number) {
  return "line " + std::to_string(number) + ": ";
}

bool ReadCounts(const WordLine& line, long& points, long& faces, std::string& reason) {
  if (line.Words.size() < 2 || !ParseInteger(line.Words[0], points) ||
      !ParseInteger(line.Words[1], faces) || points < 0 || faces < 0) {
    reason = AtLine(line.Number) + "expected the counts of points and faces.";
    return false;
  }
  return true;
}

bool ReadFace(const WordLine& line, const std::vector<MeshPoint>& points, MeshFace& face,
              std::string& reason) {
  long count = 0;
  // Words also holds the count itself, so "3 0 1 2" has 4 words and passes, while "3 0 1" has 3
  // and is refused. This keeps the index k below within Words.
  if (!ParseInteger(line.Words[0], count) || count < 1 ||
      static_cast<size_t>(count) >= line.Words.size()) {
    reason = AtLine(line.Number) + "expected a face: its number of points, then the points.";
    return false;
  }
  face.Line = static_cast<int>(line.Number);
  for (long k = 1; k <= count; ++k) {
    long index = 0;
    if (!ParseInteger(line.Words[static_cast<size_t>(k)], index) || index < 0 ||
        index >= static_cast<long>(points.size())) {
      reason = AtLine(line.Number) + "point " + line.Words[static_cast<size_t>(k)] +
               " does not exist (points are numbered 0 to " +
               std::to_string(static_cast<long>(points.size()) - 1) + ").";
      return false;
    }
    face.Points.push_back(points[static_cast<size_t>(index)]);
  }
  return true;
}

}  // namespace

bool ReadOffMesh(const std::string& text, Mesh& mesh, std::string& reason) {
  mesh = Mesh{};
  const std::vector<WordLine> lines = ContentLines(text);
  long pointCount = 0;
  long faceCount = 0;
  if (lines.empty()) {
    reason = "no counts of points and faces.";
    return false;
  }
  if (!ReadCounts(lines[0], pointCount, faceCount, reason)) {
    return false;
  }
  // One line is taken by the counts: 8 points and 6 faces need 15 content lines. The loops below
  // index lines without a further check and rely on this one. Surplus lines are ignored.
  if (static_cast<size_t>(pointCount) + static_cast<size_t>(faceCount) > lines.size() - 1) {
    reason = "the file ends before its " + std::to_string(pointCount) + " points and " +
             std::to_string(faceCount) + " faces.";
    return false;
  }
  std::vector<MeshPoint> points;
  for (long i = 1; i <= pointCount; ++i) {
    const WordLine& line = lines[static_cast<size_t>(i)];
    MeshPoint point;
    if (line.Words.size() < 3 ||
        !ParseMeshPoint(line.Words[0], line.Words[1], line.Words[2], point)) {
      reason = AtLine(line.Number) + "a point needs three numbers.";
      return false;
    }
    points.push_back(point);
  }
  for (long i = 0; i < faceCount; ++i) {
    MeshFace face;
    // Faces follow the counts line and the points: with 8 points the first face is lines[9].
    if (!ReadFace(lines[static_cast<size_t>(pointCount + 1 + i)], points, face, reason)) {
      return false;
    }
    mesh.Faces.push_back(face);
  }
  return true;
}
