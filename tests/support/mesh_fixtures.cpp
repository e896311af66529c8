/*
 * Builds meshes for tests from literal lists, from model text passed through ReadModel, or from
 * other meshes. Faces lie flattened in a mesh: Corners holds point numbers face after face, and
 * FaceEnds where each face stops, so whatever joins or splits meshes must keep the two in step.
 */
#include "support/mesh_fixtures.h"

#include <gtest/gtest.h>

#include "engine/reading/model_reader.h"
#include "support/model_fixtures.h"

IndexedMesh MeshOf(const std::vector<std::array<double, 3>>& points,
                   const std::vector<std::vector<uint32_t>>& faces) {
  IndexedMesh mesh;
  for (const auto& p : points) {
    mesh.Points.push_back(
        Point3{Real48FromDouble(p[0]), Real48FromDouble(p[1]), Real48FromDouble(p[2])});
  }
  for (const auto& face : faces) {
    mesh.Corners.insert(mesh.Corners.end(), face.begin(), face.end());
    // Taken after the insert, so each end is exclusive: faces of 3 and 4 corners give 3 and 7.
    mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  }
  return mesh;
}

IndexedMesh ReadMeshText(const std::string& text) {
  ByteStream stream = MemoryStream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  IndexedMesh mesh;
  std::string format;
  std::string reason;
  // EXPECT does not stop the test, so a refused text still returns whatever mesh holds.
  EXPECT_TRUE(ReadModel(stream, ReadLimits{}, mesh, format, reason)) << reason;
  return mesh;
}

IndexedMesh CubeMesh(double size, double dx, double dy, double dz) {
  IndexedMesh mesh = ReadMeshText(CubeObj());
  const double shift[3] = {dx, dy, dz};
  for (Point3& p : mesh.Points) {
    Real48* axes[3] = {&p.X, &p.Y, &p.Z};
    // Scales before shifting: size 2 and dx 5 take X from -1 and 1 to 3 and 7.
    for (int a = 0; a < 3; ++a) {
      *axes[a] = Real48FromDouble(Real48ToDouble(*axes[a]) * size + shift[a]);
    }
  }
  mesh.FaceLines.clear();
  return mesh;
}

IndexedMesh Joined(const IndexedMesh& a, const IndexedMesh& b) {
  IndexedMesh mesh = a;
  const uint32_t first = static_cast<uint32_t>(a.Points.size());
  mesh.Points.insert(mesh.Points.end(), b.Points.begin(), b.Points.end());
  for (uint32_t corner : b.Corners) {
    mesh.Corners.push_back(corner + first);
  }
  for (uint32_t end : b.FaceEnds) {
    // Ends count corners, not points, hence a different offset from the one above.
    mesh.FaceEnds.push_back(end + static_cast<uint32_t>(a.Corners.size()));
  }
  mesh.FaceLines.clear();
  return mesh;
}

std::vector<std::vector<uint32_t>> FacesOf(const IndexedMesh& mesh) {
  std::vector<std::vector<uint32_t>> faces;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    faces.emplace_back(mesh.Corners.begin() + static_cast<long>(FaceBegin(mesh, f)),
                       mesh.Corners.begin() + static_cast<long>(mesh.FaceEnds[f]));
  }
  return faces;
}
