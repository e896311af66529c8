/*
 * Rebuilds the face lists of a mesh so that flat convex faces with too many corners become smaller
 * ones. SplitLargeFaces copies the other faces across unchanged and hands the reduced shape of
 * each large one to AddPieces, which appends its pieces to the same new lists. The mesh takes
 * these over only once every face has passed, so a refusal leaves it as it was.
 */
#include "engine/mesh/face_split.h"

#include "engine/mesh/polygon_shape.h"

namespace {

// The pieces of a convex shape: the triangles of its fan from the first corner, dealt out in
// runs as even as can be to as few pieces as hold at most MaxPoints corners.
void AddPieces(const std::vector<uint32_t>& shape, uint32_t line, bool lines,
               std::vector<uint32_t>& corners, std::vector<uint32_t>& ends,
               std::vector<uint32_t>& lineOf) {
  // A shape of n corners fans into n - 2 triangles, so it must have three corners or more. If
  // MaxPoints were 11, a shape of 24 corners would give 22 triangles, at most 9 a piece, so 3
  // pieces of 8, 7 and 7 triangles.
  const size_t triangles = shape.size() - 2;
  const size_t most = static_cast<size_t>(MaxPoints) - 2;
  const size_t pieces = (triangles + most - 1) / most;
  size_t next = 1;  // the fan's next outer corner
  for (size_t p = 0; p < pieces; ++p) {
    const size_t take = triangles / pieces + (p < triangles % pieces ? 1 : 0);
    corners.push_back(shape[0]);
    // A run of triangles has one more outer corner than triangles; the last is used again as the
    // next piece's first, which keeps the pieces edge to edge.
    for (size_t k = 0; k <= take; ++k) {
      corners.push_back(shape[next + k]);
    }
    next += take;
    ends.push_back(static_cast<uint32_t>(corners.size()));
    if (lines) {
      lineOf.push_back(line);
    }
  }
}

}  // namespace

bool SplitLargeFaces(IndexedMesh& mesh, double tolerance, size_t& split, std::string& reason) {
  split = 0;
  bool any = false;
  // Most meshes need no split, and this look spares them the copying.
  for (size_t f = 0; f < FaceCount(mesh) && !any; ++f) {
    any = FaceSize(mesh, f) > static_cast<size_t>(MaxPoints);
  }
  if (!any) {
    return true;
  }
  const bool lines = !mesh.FaceLines.empty();
  std::vector<uint32_t> corners;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> lineOf;
  std::vector<uint32_t> shape;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const uint32_t* loop = mesh.Corners.data() + FaceBegin(mesh, f);
    const size_t count = FaceSize(mesh, f);
    const uint32_t line = lines ? mesh.FaceLines[f] : 0;
    if (count <= static_cast<size_t>(MaxPoints)) {
      corners.insert(corners.end(), loop, loop + count);
      ends.push_back(static_cast<uint32_t>(corners.size()));
      if (lines) {
        lineOf.push_back(line);
      }
      continue;
    }
    const Plane plane = PlaneOfLoop(mesh.Points, loop, count);
    if (!LoopInPlane(mesh.Points, loop, count, plane, tolerance) ||
        !ConvexShape(mesh.Points, loop, count, plane, tolerance, shape)) {
      // The mesh is still unchanged here, so the face is named by its number in the input.
      reason = FacePlace(mesh, f) + " has " + std::to_string(count) +
               " points and is not flat and convex; " + PointLimitText() +
               ", and only a flat convex face is split.";
      return false;
    }
    AddPieces(shape, line, lines, corners, ends, lineOf);
    ++split;
  }
  mesh.Corners.swap(corners);
  mesh.FaceEnds.swap(ends);
  // Without lines both lists are empty, and the mesh stays without.
  mesh.FaceLines.swap(lineOf);
  return true;
}
