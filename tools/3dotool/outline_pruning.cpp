/*
 * Thins out a mesh greedily by its outline. Each face is drawn once per view, and every trial
 * joins the pictures of the faces still kept, so nothing is drawn again as faces go. The mesh
 * itself is rebuilt only at the end.
 */
#include "3dotool/outline_pruning.h"

#include <cmath>
#include <vector>

namespace {

IndexedMesh Kept(const IndexedMesh& mesh, const std::vector<bool>& kept) {
  IndexedMesh result;
  // All points are copied so that the corner numbers stay valid.
  result.Points = mesh.Points;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (kept[f]) {
      result.Corners.insert(result.Corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                            mesh.Corners.begin() + mesh.FaceEnds[f]);
      result.FaceEnds.push_back(static_cast<uint32_t>(result.Corners.size()));
    }
  }
  return result;
}

// The kept faces' pictures together, but for the face left out (none when it is past them).
std::vector<OutlinePicture> Together(const std::vector<std::vector<OutlinePicture>>& faces,
                                     const std::vector<bool>& kept, size_t left, size_t views) {
  std::vector<OutlinePicture> seen(views);
  for (size_t f = 0; f < faces.size(); ++f) {
    for (size_t d = 0; kept[f] && f != left && d < faces[f].size(); ++d) {
      seen[d] |= faces[f][d];
    }
  }
  return seen;
}

}  // namespace

void LeaveOutByOutline(const Silhouettes& model, IndexedMesh& mesh, size_t most) {
  const std::vector<std::vector<OutlinePicture>> faces = FaceOutlines(model, mesh);
  const size_t views = model.Covered.size();
  std::vector<bool> kept(faces.size(), true);
  size_t count = faces.size();
  double now = OutlineDifference(model, Together(faces, kept, faces.size(), views));
  while (count > 1) {
    size_t best = 0;
    double bestDifference = HUGE_VAL;
    for (size_t f = 0; f < faces.size(); ++f) {
      if (kept[f]) {
        const double difference = OutlineDifference(model, Together(faces, kept, f, views));
        // Of faces that do equally well, the first goes.
        if (difference < bestDifference) {
          bestDifference = difference;
          best = f;
        }
      }
    }
    // Stopping takes both conditions: with 12 faces and a most of 10, two go even if the outline
    // suffers, and further ones only while the difference strictly falls.
    if (bestDifference >= now && count <= most) {
      break;
    }
    kept[best] = false;
    --count;
    now = bestDifference;
  }
  mesh = Kept(mesh, kept);
}
