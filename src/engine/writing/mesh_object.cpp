#include "engine/writing/mesh_object.h"

bool MeshToObject(const Mesh& mesh, Object3D& object, std::string& reason) {
  if (!CheckMeshLimits(mesh, reason)) {
    return false;
  }
  object = Object3D{};
  object.PolygonCount = static_cast<uint16_t>(mesh.Faces.size());
  for (size_t i = 0; i < mesh.Faces.size(); ++i) {
    const MeshFace& face = mesh.Faces[i];
    Polygon& polygon = object.Polygons[i];
    polygon.PointCount = static_cast<uint16_t>(face.Points.size());
    for (size_t j = 0; j < face.Points.size(); ++j) {
      const MeshPoint& from = face.Points[j];
      if (from.OverRange) {
        reason = "face " + std::to_string(i + 1) +
                 (face.Line > 0 ? " (line " + std::to_string(face.Line) + ")" : "") +
                 " has a coordinate beyond the largest an object holds (about 1.7e38).";
        return false;
      }
      polygon.Points[j] = Point3{from.X, from.Y, from.Z};
    }
  }
  return true;
}

Mesh ObjectToMesh(const Object3D& object) {
  Mesh mesh;
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const Polygon& polygon = object.Polygons[i];
    MeshFace face;
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      const Point3& p = polygon.Points[j];
      face.Points.push_back(MeshPoint{p.X, p.Y, p.Z});
    }
    mesh.Faces.push_back(face);
  }
  return mesh;
}
