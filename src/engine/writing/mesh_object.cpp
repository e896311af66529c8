/*
 * Copies polygons between an indexed mesh and the fixed-size object record, coordinates unchanged
 * in both directions.
 */
#include "engine/writing/mesh_object.h"

bool MeshToObject(const IndexedMesh& mesh, Object3D& object, std::string& reason) {
  if (!CheckMeshLimits(mesh, reason) || !CheckCoordinateRange(mesh, reason)) {
    return false;
  }
  // Reset only after both checks pass, so a refused mesh leaves the caller's object as it was.
  object = Object3D{};
  object.PolygonCount = static_cast<uint16_t>(FaceCount(mesh));
  for (size_t i = 0; i < FaceCount(mesh); ++i) {
    Polygon& polygon = object.Polygons[i];
    polygon.PointCount = static_cast<uint16_t>(FaceSize(mesh, i));
    for (size_t j = 0; j < FaceSize(mesh, i); ++j) {
      polygon.Points[j] = mesh.Points[mesh.Corners[FaceBegin(mesh, i) + j]];
    }
  }
  return true;
}

IndexedMesh ObjectToMesh(const Object3D& object) {
  IndexedMesh mesh;
  for (int i = 0; i < UsedPolygonCount(object); ++i) {
    const Polygon& polygon = object.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      // The index is taken before the push, so corner n names point n and equal points stay
      // separate.
      mesh.Corners.push_back(static_cast<uint32_t>(mesh.Points.size()));
      mesh.Points.push_back(polygon.Points[j]);
    }
    mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  }
  return mesh;
}
