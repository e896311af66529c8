/*
 * Reads OBJ text line by line into a mesh of shared points, in which the corners of all faces lie
 * in one list. ReadObjMesh passes "v" lines to ReadVertex, which appends a point, and "f" lines to
 * ReadFace, which appends corner numbers and closes the face with EndFace. Corners are resolved
 * against the points read so far, so a face can only name points that stand above it. After an
 * error the mesh keeps what was read up to there.
 */
#include "3dotool/obj_reader.h"

#include "3dotool/text_lines.h"

namespace {

std::string AtLine(unsigned long line) {
  return "line " + std::to_string(line) + ": ";
}

// "v x y z", with up to four numbers after them (a weight, or a colour) that are not kept.
bool ReadVertex(std::string_view rest, IndexedMesh& mesh) {
  Point3 point;
  bool over[3] = {false, false, false};
  Real48* axes[3] = {&point.X, &point.Y, &point.Z};
  for (int a = 0; a < 3; ++a) {
    if (!ParseCoordinate(NextWord(rest), *axes[a], over[a])) {
      return false;
    }
  }
  int extra = 0;
  for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    Real48 ignored;
    bool ignoredOver = false;
    if (++extra > 4 || !ParseCoordinate(word, ignored, ignoredOver)) {
      return false;
    }
  }
  if (over[0] || over[1] || over[2]) {
    // The point's number is the size of Points before the push below, so this has to come first.
    mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
  }
  mesh.Points.push_back(point);
  return true;
}

// The point number a corner such as "7", "7/2", "7//3" or "-1/2/3" names; false with a reason.
bool ResolveCorner(std::string_view corner, size_t count, uint32_t& number, std::string& reason) {
  // Without a slash, find gives npos and substr takes the whole word.
  const std::string_view first = corner.substr(0, corner.find('/'));
  long index = 0;
  if (!ParseInteger(first, index) || index == 0) {
    reason = "\"" + std::string(corner) + "\" is not a point number.";
    return false;
  }
  // With 5 points read, 5 and -1 both give position 4 and -5 gives 0; 6 gives 5 and -6 gives -1,
  // which are refused below.
  const long long position = index > 0 ? index - 1LL : static_cast<long long>(count) + index;
  if (position < 0 || position >= static_cast<long long>(count)) {
    reason = "point " + std::to_string(index) + " does not exist (" + std::to_string(count) +
             " points read so far).";
    return false;
  }
  number = static_cast<uint32_t>(position);
  return true;
}

bool ReadFace(std::string_view rest, unsigned long line, const ReadLimits& limits,
              IndexedMesh& mesh, std::string& reason) {
  // Corners of earlier faces lie before this index, so a size still equal to it after the loop
  // means a face without corners.
  const size_t first = mesh.Corners.size();
  for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    uint32_t number = 0;
    if (!ResolveCorner(word, mesh.Points.size(), number, reason)) {
      reason = AtLine(line) + reason;
      return false;
    }
    mesh.Corners.push_back(number);
  }
  if (mesh.Corners.size() == first) {
    reason = AtLine(line) + "a face without points.";
    return false;
  }
  return EndFace(mesh, line, limits, reason);
}

}  // namespace

bool ReadObjMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason) {
  mesh = IndexedMesh{};
  std::string_view line;
  while (NextLine(in, line)) {
    const size_t hash = line.find('#');
    std::string_view rest = line.substr(0, hash);
    const std::string_view kind = NextWord(rest);
    if (kind == "v") {
      if (mesh.Points.size() > MostMeshNumbers) {
        reason = AtLine(in.Line) + "more points than this tool numbers.";
        return false;
      }
      if (!ReadVertex(rest, mesh)) {
        reason = AtLine(in.Line) + "a point needs three numbers.";
        return false;
      }
    } else if (kind == "f") {
      if (!ReadFace(rest, in.Line, limits, mesh, reason)) {
        return false;
      }
    }
  }
  // The loop may have ended on a failed read instead of the end of the text; without this check a
  // partly read model would pass as complete.
  if (!in.Failure.empty()) {
    reason = in.Failure;
    return false;
  }
  return true;
}
