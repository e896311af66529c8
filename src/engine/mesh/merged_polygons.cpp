#include "engine/mesh/merged_polygons.h"

#include <algorithm>

namespace {

// The points of a merged polygon's shape, from its first face's first point when that is one of
// them, appended to corners.
void AppendShape(const IndexedMesh& mesh, const LoopPool& loops, uint32_t polygon,
                 std::vector<uint32_t>& corners) {
  const uint32_t* boundary = LoopCorners(loops, polygon);
  const uint64_t shape = LoopShape(loops, polygon);
  const size_t first = corners.size();
  for (size_t i = 0; i < loops.Size[polygon]; ++i) {
    if ((shape >> i & 1) != 0) {
      corners.push_back(mesh.Corners[boundary[i]]);
    }
  }
  const auto start = std::find(corners.begin() + static_cast<long>(first), corners.end(),
                               mesh.Corners[FaceBegin(mesh, polygon)]);
  std::rotate(corners.begin() + static_cast<long>(first),
              start == corners.end() ? corners.begin() + static_cast<long>(first) : start,
              corners.end());
}

}  // namespace

void GatherMergedPolygons(const std::vector<uint32_t>& root, const LoopPool& loops,
                          IndexedMesh& mesh) {
  std::vector<uint32_t> corners;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> lines;
  size_t polygons = 0;
  size_t count = 0;
  for (uint32_t f = 0; f < FaceCount(mesh); ++f) {
    if (root[f] == f || root[f] == NoRoot) {
      ++polygons;
      count += HasLoop(loops, f) ? static_cast<size_t>(__builtin_popcountll(LoopShape(loops, f)))
                                 : FaceSize(mesh, f);
    }
  }
  corners.reserve(count);
  ends.reserve(polygons);
  lines.reserve(mesh.FaceLines.empty() ? 0 : polygons);
  for (uint32_t f = 0; f < FaceCount(mesh); ++f) {
    if (root[f] != f && root[f] != NoRoot) {
      continue;
    }
    if (root[f] == f && HasLoop(loops, f)) {
      AppendShape(mesh, loops, f, corners);
    } else {
      corners.insert(corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                     mesh.Corners.begin() + mesh.FaceEnds[f]);
    }
    ends.push_back(static_cast<uint32_t>(corners.size()));
    if (f < mesh.FaceLines.size()) {
      lines.push_back(mesh.FaceLines[f]);
    }
  }
  mesh.Corners.swap(corners);
  mesh.FaceEnds.swap(ends);
  mesh.FaceLines.swap(lines);
}
