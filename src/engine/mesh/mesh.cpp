/*
 * Holds a mesh to an object's limits in one pass over its faces, stopping at the first that breaks
 * one.
 */
#include "engine/mesh/mesh.h"

#include "model/object3d.h"

namespace {

std::string FacePlace(const MeshFace& face, size_t index) {
  std::string place = "face " + std::to_string(index + 1);
  if (face.Line > 0) {
    place += " (line " + std::to_string(face.Line) + ")";
  }
  return place;
}

}  // namespace

bool CheckMeshLimits(const Mesh& mesh, std::string& reason) {
  for (size_t i = 0; i < mesh.Faces.size(); ++i) {
    const MeshFace& face = mesh.Faces[i];
    // Tested inside the loop, so an oversized face among the first MaxPolygons is reported before
    // the surplus.
    if (i >= static_cast<size_t>(MaxPolygons)) {
      reason = "more than " + std::to_string(MaxPolygons) + " faces (" +
               std::to_string(mesh.Faces.size()) + "); an object holds at most " +
               std::to_string(MaxPolygons) + " polygons, and " + FacePlace(face, i) +
               " is one too many.";
      return false;
    }
    if (face.Points.size() > static_cast<size_t>(MaxPoints)) {
      reason = FacePlace(face, i) + " has " + std::to_string(face.Points.size()) +
               " points; a polygon holds at most " + std::to_string(MaxPoints) + ".";
      return false;
    }
  }
  // Here reason keeps whatever it held; a mesh without faces passes too.
  return true;
}
