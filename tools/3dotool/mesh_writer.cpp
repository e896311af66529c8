/*
 * Turns a mesh whose faces carry their own points into text that lists the points and lets faces
 * refer to them by number. Both writers run IndexPoints first and print all points before the
 * faces, since corners are positions in that list. The two formats differ in where counting starts
 * and in the counts OFF puts at the top.
 */
#include "3dotool/mesh_writer.h"

#include <map>
#include <tuple>
#include <vector>

#include "3dotool/number_text.h"

namespace {

// The mesh's distinct points, and each face's corners as 0-based numbers into them.
struct IndexedMesh {
  std::vector<MeshPoint> Points;
  std::vector<std::vector<size_t>> Faces;
};

IndexedMesh IndexPoints(const Mesh& mesh) {
  IndexedMesh indexed;
  std::map<std::tuple<double, double, double>, size_t> numbers;
  for (const MeshFace& face : mesh.Faces) {
    // Dropped here rather than while printing, so that the face count in the OFF header matches
    // the face lines that follow.
    if (face.Points.empty()) {
      continue;
    }
    std::vector<size_t> corners;
    for (const MeshPoint& p : face.Points) {
      // By value: a zero with stray bits is the same point as any other zero.
      const auto key =
          std::make_tuple(Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z));
      auto found = numbers.find(key);
      if (found == numbers.end()) {
        // The number is the size of Points before the push: the first point gets 0, the next new
        // one 1. Pushing first would shift every number by one.
        found = numbers.emplace(key, indexed.Points.size()).first;
        indexed.Points.push_back(p);
      }
      corners.push_back(found->second);
    }
    indexed.Faces.push_back(corners);
  }
  return indexed;
}

std::string PointText(const MeshPoint& p) {
  return ShortestText(Real48ToDouble(p.X)) + " " + ShortestText(Real48ToDouble(p.Y)) + " " +
         ShortestText(Real48ToDouble(p.Z));
}

}  // namespace

std::string WriteObjText(const Mesh& mesh, const std::string& heading) {
  const IndexedMesh indexed = IndexPoints(mesh);
  std::string text = "# " + heading + "\n";
  for (const MeshPoint& p : indexed.Points) {
    text += "v " + PointText(p) + "\n";
  }
  for (const std::vector<size_t>& face : indexed.Faces) {
    text += "f";
    for (size_t corner : face) {
      // OBJ counts points from 1, so the stored corner 0 is written as 1.
      text += " " + std::to_string(corner + 1);
    }
    text += "\n";
  }
  return text;
}

std::string WriteOffText(const Mesh& mesh, const std::string& heading) {
  const IndexedMesh indexed = IndexPoints(mesh);
  // The closing 0 stands in the place of the edge count.
  std::string text = "OFF\n# " + heading + "\n" + std::to_string(indexed.Points.size()) + " " +
                     std::to_string(indexed.Faces.size()) + " 0\n";
  for (const MeshPoint& p : indexed.Points) {
    text += PointText(p) + "\n";
  }
  for (const std::vector<size_t>& face : indexed.Faces) {
    text += std::to_string(face.size());
    for (size_t corner : face) {
      text += " " + std::to_string(corner);
    }
    text += "\n";
  }
  return text;
}
