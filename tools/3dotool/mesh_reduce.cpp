#include "3dotool/mesh_reduce.h"

#include <meshoptimizer.h>

#include "3dotool/face_merge.h"
#include "3dotool/mesh_deviation.h"
#include "3dotool/polygon_shape.h"

namespace {

// A large model is first simplified once to this many triangles; every try starts from there.
constexpr size_t FirstCut = 4000;

// The numbers of triangles tried, most detailed first: merging may bring many triangles of flat
// parts down to few polygons, and 30 triangles always fit.
constexpr size_t Targets[] = {480, 320, 240, 180, 120, 90, 60, 45, MaxPolygons, 24, 18, 12, 8, 4};

struct Triangles {
  std::vector<uint32_t> Corners;
  std::vector<float> Positions;  // x, y, z of every point of the mesh
};

Triangles TrianglesOf(const IndexedMesh& mesh) {
  Triangles t;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const size_t begin = FaceBegin(mesh, f);
    for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      t.Corners.insert(t.Corners.end(),
                       {mesh.Corners[begin], mesh.Corners[c], mesh.Corners[c + 1]});
    }
  }
  t.Positions.reserve(3 * mesh.Points.size());
  for (const Point3& p : mesh.Points) {
    const Vec3 v = VectorOf(p);
    t.Positions.insert(t.Positions.end(),
                       {static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z)});
  }
  return t;
}

// At most target triangles of `from`: the simplifier that keeps the surface's shape where it
// gets there, else the one that reaches any count.
std::vector<uint32_t> Simplify(const std::vector<uint32_t>& from, const Triangles& t,
                               size_t target) {
  std::vector<uint32_t> result(from.size());
  const size_t points = t.Positions.size() / 3;
  size_t count = meshopt_simplify(result.data(), from.data(), from.size(), t.Positions.data(),
                                  points, 3 * sizeof(float), 3 * target, 1.0f, 0, nullptr);
  if (count > 3 * target) {
    count = meshopt_simplifySloppy(result.data(), from.data(), from.size(), t.Positions.data(),
                                   points, 3 * sizeof(float), 3 * target, 1.0f, nullptr);
  }
  result.resize(count);
  return result;
}

// The triangles as a mesh over copies of only the points they use.
IndexedMesh MeshOfTriangles(const IndexedMesh& model, const std::vector<uint32_t>& corners) {
  IndexedMesh mesh;
  std::vector<uint32_t> number(model.Points.size(), 0xFFFFFFFFu);
  for (uint32_t c : corners) {
    if (number[c] == 0xFFFFFFFFu) {
      number[c] = static_cast<uint32_t>(mesh.Points.size());
      mesh.Points.push_back(model.Points[c]);
    }
    mesh.Corners.push_back(number[c]);
    if (mesh.Corners.size() % 3 == 0) {
      mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
    }
  }
  return mesh;
}

}  // namespace

bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double& deviation,
                 std::string& reason) {
  const Triangles t = TrianglesOf(mesh);
  std::vector<uint32_t> base = t.Corners;
  if (base.size() > 3 * FirstCut) {
    base = Simplify(base, t, FirstCut);
  }
  for (size_t target : Targets) {
    if (3 * target > base.size() && target != 4) {
      continue;
    }
    IndexedMesh candidate = MeshOfTriangles(mesh, Simplify(base, t, target));
    if (merge) {
      MergeCoplanarFaces(candidate, tolerance);
    }
    if (FaceCount(candidate) == 0 || FaceCount(candidate) > static_cast<size_t>(MaxPolygons)) {
      continue;
    }
    deviation = LargestDeviation(mesh, candidate);
    mesh = std::move(candidate);
    return true;
  }
  reason = "no simplification of it fits into " + std::to_string(MaxPolygons) + " polygons.";
  return false;
}
