#include "3dotool/mesh_reduce.h"

#include <algorithm>
#include <cmath>

#include "3dotool/face_merge.h"
#include "3dotool/hull_sample.h"
#include "3dotool/mesh_deviation.h"
#include "3dotool/outside_libraries.h"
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

// At most target triangles of `from`, by the simplifier that keeps the surface's shape (false:
// nothing when it stops short of the target) or by the one that reaches any count (true).
std::vector<uint32_t> Simplify(const std::vector<uint32_t>& from, const Triangles& t, size_t target,
                               bool sloppy) {
  std::vector<uint32_t> result(from.size());
  const size_t points = t.Positions.size() / 3;
  const size_t count = OutsideLibrariesInUse().Simplify(
      from.data(), from.size(), t.Positions.data(), points, 3 * target, sloppy, result.data());
  result.resize(count > 3 * target ? 0 : count);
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

// The loops as a mesh over copies of only the points they use.
IndexedMesh MeshOfLoops(const IndexedMesh& model, const std::vector<std::vector<uint32_t>>& loops) {
  std::vector<uint32_t> corners;
  IndexedMesh mesh;
  std::vector<uint32_t> number(model.Points.size(), 0xFFFFFFFFu);
  for (const std::vector<uint32_t>& loop : loops) {
    for (uint32_t c : loop) {
      if (number[c] == 0xFFFFFFFFu) {
        number[c] = static_cast<uint32_t>(mesh.Points.size());
        mesh.Points.push_back(model.Points[c]);
      }
      mesh.Corners.push_back(number[c]);
    }
    mesh.FaceEnds.push_back(static_cast<uint32_t>(mesh.Corners.size()));
  }
  return mesh;
}

// The model's point furthest out towards each side of its box (+X, -X, +Y, -Y, +Z, -Z), the first
// of its corners to reach it.
struct Extremes {
  uint32_t Point[6] = {};
};

Extremes ExtremesOf(const IndexedMesh& model) {
  Extremes extremes;
  for (int side = 0; side < 6 && !model.Corners.empty(); ++side) {
    const int axis = side / 2;
    const double sign = side % 2 ? -1 : 1;
    auto along = [&](uint32_t p) {
      const Vec3 v = VectorOf(model.Points[p]);
      return sign * (axis == 0 ? v.X : axis == 1 ? v.Y : v.Z);
    };
    uint32_t furthest = model.Corners[0];
    double out = along(furthest);
    for (uint32_t c : model.Corners) {
      const double here = along(c);
      if (here > out) {
        furthest = c;
        out = here;
      }
    }
    extremes.Point[side] = furthest;
  }
  return extremes;
}

// The triangles with, for each side of the model's box, the corner nearest the model's point
// furthest out that way moved onto that point: simplifying wears the extremes away, and with
// them the model's size.
std::vector<uint32_t> KeepExtremes(const IndexedMesh& model, const Extremes& extremes,
                                   std::vector<uint32_t> corners) {
  if (corners.empty()) {
    return corners;
  }
  std::vector<uint32_t> moved;
  for (uint32_t furthest : extremes.Point) {
    const Vec3 target = VectorOf(model.Points[furthest]);
    uint32_t nearest = corners[0];
    double best = HUGE_VAL;
    for (uint32_t c : corners) {
      const double d = Length(Minus(VectorOf(model.Points[c]), target));
      if (d < best) {
        best = d;
        nearest = c;
      }
    }
    if (nearest == furthest || std::find(moved.begin(), moved.end(), nearest) != moved.end()) {
      continue;
    }
    std::replace(corners.begin(), corners.end(), nearest, furthest);
    moved.push_back(furthest);
  }
  return corners;
}

}  // namespace

bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double& deviation,
                 std::string& reason) {
  if (OutsideLibrariesInUse().Simplify == nullptr) {
    const std::string& whyNot = WhyNoOutsideLibraries();
    reason = whyNot.empty()
                 ? "--reduce needs a simplifier, and this build has none."
                 : "--reduce needs a simplifier, which could not be loaded (" + whyNot + ").";
    return false;
  }
  const Triangles t = TrianglesOf(mesh);
  const Extremes extremes = ExtremesOf(mesh);
  std::vector<uint32_t> base = t.Corners;
  if (base.size() > 3 * FirstCut) {
    std::vector<uint32_t> cut = Simplify(base, t, FirstCut, false);
    base = cut.empty() ? Simplify(base, t, FirstCut, true) : cut;
  }
  // Each try is judged by how far it strays from the first cut, the best that fits is kept.
  const IndexedMesh reference = MeshOfTriangles(mesh, base);
  IndexedMesh best;
  double bestDeviation = HUGE_VAL;
  for (size_t target : Targets) {
    if (3 * target > base.size() && target != 4) {
      continue;
    }
    const std::vector<uint32_t> kept = Simplify(base, t, target, false);
    const std::vector<uint32_t> sloppy = Simplify(base, t, target, true);
    for (const std::vector<uint32_t>& corners :
         {kept, KeepExtremes(mesh, extremes, kept), sloppy, KeepExtremes(mesh, extremes, sloppy)}) {
      IndexedMesh candidate = MeshOfTriangles(mesh, corners);
      if (merge) {
        MergeCoplanarFaces(candidate, tolerance);
      }
      if (FaceCount(candidate) == 0 || FaceCount(candidate) > static_cast<size_t>(MaxPolygons)) {
        continue;
      }
      const double strays = LargestDeviation(reference, candidate);
      if (strays < bestDeviation) {
        bestDeviation = strays;
        best = std::move(candidate);
      }
    }
  }
  // Hulls of a few points spread over the model, fewer each time.
  std::vector<uint32_t> used(reference.Points.size());
  for (uint32_t p = 0; p < used.size(); ++p) {
    used[p] = p;
  }
  for (size_t count = 20; count >= 6; count -= 2) {
    const auto loops = HullOfSample(reference.Points, used, count, tolerance);
    IndexedMesh candidate = MeshOfLoops(reference, loops);
    if (merge) {
      MergeCoplanarFaces(candidate, tolerance);
    }
    bool fits =
        FaceCount(candidate) > 0 && FaceCount(candidate) <= static_cast<size_t>(MaxPolygons);
    for (size_t f = 0; fits && f < FaceCount(candidate); ++f) {
      fits = FaceSize(candidate, f) <= static_cast<size_t>(MaxPoints);
    }
    const double strays = fits ? LargestDeviation(reference, candidate) : HUGE_VAL;
    if (strays < bestDeviation) {
      bestDeviation = strays;
      best = std::move(candidate);
    }
  }
  if (FaceCount(best) == 0) {
    reason = "no simplification of it fits into " + std::to_string(MaxPolygons) + " polygons.";
    return false;
  }
  deviation = LargestDeviation(mesh, best);
  mesh = std::move(best);
  return true;
}
