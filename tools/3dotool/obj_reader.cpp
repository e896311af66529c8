#include "3dotool/obj_reader.h"

#include "3dotool/text_lines.h"

namespace {

std::string AtLine(size_t index) {
  return "line " + std::to_string(index + 1) + ": ";
}

bool ReadVertex(const std::vector<std::string>& words, std::vector<MeshPoint>& points) {
  // "v x y z [w]"; the weight, when given, is not part of a position we can hold.
  if (words.size() < 4 || words.size() > 5) {
    return false;
  }
  MeshPoint point;
  if (!ParseMeshPoint(words[1], words[2], words[3], point)) {
    return false;
  }
  points.push_back(point);
  return true;
}

// The point a corner such as "7", "7/2", "7//3" or "-1/2/3" names; false with a reason.
bool ResolveCorner(const std::string& corner, const std::vector<MeshPoint>& points,
                   MeshPoint& point, std::string& reason) {
  const std::string first = corner.substr(0, corner.find('/'));
  long index = 0;
  if (!ParseInteger(first, index) || index == 0) {
    reason = "\"" + corner + "\" is not a point number.";
    return false;
  }
  const long count = static_cast<long>(points.size());
  const long position = index > 0 ? index - 1 : count + index;
  if (position < 0 || position >= count) {
    reason = "point " + std::to_string(index) + " does not exist (" + std::to_string(count) +
             " points read so far).";
    return false;
  }
  point = points[static_cast<size_t>(position)];
  return true;
}

}  // namespace

bool ReadObjMesh(const std::string& text, Mesh& mesh, std::string& reason) {
  mesh = Mesh{};
  std::vector<MeshPoint> points;
  const std::vector<std::string> lines = CommentFreeLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> words = SplitWords(lines[i]);
    if (words.empty()) {
      continue;
    }
    if (words[0] == "v") {
      if (!ReadVertex(words, points)) {
        reason = AtLine(i) + "a point needs three numbers.";
        return false;
      }
    } else if (words[0] == "f") {
      if (words.size() < 2) {
        reason = AtLine(i) + "a face without points.";
        return false;
      }
      MeshFace face;
      face.Line = static_cast<int>(i + 1);
      for (size_t w = 1; w < words.size(); ++w) {
        MeshPoint point;
        if (!ResolveCorner(words[w], points, point, reason)) {
          reason = AtLine(i) + reason;
          return false;
        }
        face.Points.push_back(point);
      }
      mesh.Faces.push_back(face);
    }
  }
  return true;
}
