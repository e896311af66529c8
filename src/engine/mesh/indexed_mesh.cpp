#include "engine/mesh/indexed_mesh.h"

#include <algorithm>

std::string FacePlace(const IndexedMesh& mesh, size_t face) {
  std::string place = "face " + std::to_string(face + 1);
  if (face < mesh.FaceLines.size()) {
    place += " (line " + std::to_string(mesh.FaceLines[face]) + ")";
  }
  return place;
}

std::string TooManyFacesText(size_t face, unsigned long line, size_t most) {
  std::string text =
      "more than " + std::to_string(most) + " faces: face " + std::to_string(face + 1);
  if (line > 0) {
    text += " (line " + std::to_string(line) + ")";
  }
  return text + " is one too many; an object holds at most " + std::to_string(MaxPolygons) +
         " polygons.";
}

bool EndFace(IndexedMesh& mesh, unsigned long line, const ReadLimits& limits, std::string& reason) {
  const size_t face = mesh.FaceEnds.size();
  if (face >= limits.MostFaces) {
    reason = TooManyFacesText(face, line, limits.MostFaces);
    return false;
  }
  if (mesh.Corners.size() > MostMeshNumbers) {
    reason = "more corners than this tool numbers (" + std::to_string(MostMeshNumbers) + ").";
    return false;
  }
  mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  if (line > 0) {
    mesh.FaceLines.push_back(static_cast<uint32_t>(line));
  }
  return true;
}

void FacesOfMesh(const IndexedMesh& mesh, Mesh& faces) {
  faces = Mesh{};
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    MeshFace face;
    face.Line = f < mesh.FaceLines.size() ? static_cast<int>(mesh.FaceLines[f]) : 0;
    for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
      const uint32_t number = mesh.Corners[c];
      const Point3& p = mesh.Points[number];
      MeshPoint point{p.X, p.Y, p.Z};
      point.OverRange = std::binary_search(mesh.OverRange.begin(), mesh.OverRange.end(), number);
      face.Points.push_back(point);
    }
    faces.Faces.push_back(face);
  }
}
