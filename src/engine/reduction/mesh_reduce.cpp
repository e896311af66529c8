#include "engine/reduction/mesh_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/mesh/face_merge.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/outside/outside_libraries.h"
#include "engine/reduction/face_visibility.h"
#include "engine/reduction/hull_sample.h"
#include "engine/reduction/mesh_deviation.h"
#include "engine/reduction/model_views.h"
#include "engine/reduction/polygon_pruning.h"
#include "engine/reduction/region_mesh.h"
#include "engine/reduction/repeated_faces.h"

namespace {

// A simplification that misses or adds more than this part of the model's outline is not taken
// for it: what cannot be shown in so few polygons, such as many parts apart, loses far more.
// A ring that keeps its hole, cut into a few strips, stays within it.

// A large model is first simplified once to this many triangles; every try starts from there.
constexpr size_t FirstCut = 4000;

// A model of at most this many faces is divided into regions as it is, a larger one a
// simplification of it to this many triangles: dividing takes a time that grows with the faces.
constexpr size_t RegionFaces = 8000;

// The divisions into regions tried: their numbers, more than fit, for the polygons that the look
// misses least to be left out, and how compact they are (DivideIntoRegions). The regions settle
// differently for each, and which fits best depends on the model: a ring wants compact ones.
struct Division {
  size_t Regions;
  double Spread;
};
constexpr Division Divisions[] = {{MaxPolygons, 0.05}, {40, 0.05}, {50, 0.05},
                                  {MaxPolygons, 10},   {40, 10},   {50, 10}};

// The numbers of triangles tried, most detailed first: merging may bring many triangles of flat
// parts down to few polygons, and 30 triangles always fit. The regions nearly always do better
// with merging; without it, these are all there is.
constexpr size_t Targets[] = {240, 120, 60, MaxPolygons, 24, 18, 12, 8, 4};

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
  if (3 * target > from.size()) {
    return from;  // already no more than the target, which the simplifier must not be given
  }
  std::vector<uint32_t> result(from.size());
  const size_t points = t.Positions.size() / 3;
  const size_t count = OutsideLibrariesInUse().Simplify(
      from.data(), from.size(), t.Positions.data(), points, 3 * target, sloppy, result.data());
  result.resize(count > 3 * target ? 0 : count);
  return result;
}

// At most target triangles of `from`, keeping the surface's shape where the simplifier can reach
// the target so, and by any means where it cannot.
std::vector<uint32_t> Simplify(const Triangles& t, const std::vector<uint32_t>& from,
                               size_t target) {
  std::vector<uint32_t> cut = Simplify(from, t, target, false);
  return cut.empty() ? Simplify(from, t, target, true) : cut;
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

// The model's points furthest out along each side of its box.
std::vector<uint32_t> Extremes(const IndexedMesh& model) {
  std::vector<uint32_t> furthest(6, model.Corners.empty() ? 0 : model.Corners[0]);
  for (uint32_t c : model.Corners) {
    const Vec3 v = VectorOf(model.Points[c]);
    const double at[3] = {v.X, v.Y, v.Z};
    for (int side = 0; side < 6; ++side) {
      const Vec3 f = VectorOf(model.Points[furthest[side]]);
      const double was[3] = {f.X, f.Y, f.Z};
      const double sign = side % 2 ? -1 : 1;
      if (sign * at[side / 2] > sign * was[side / 2]) {
        furthest[side] = c;
      }
    }
  }
  return furthest;
}

// The triangles with, for each of the model's extremes, the corner nearest it moved onto it:
// simplifying wears the extremes away, and with them the model's size.
std::vector<uint32_t> KeepExtremes(const IndexedMesh& model, const std::vector<uint32_t>& extremes,
                                   std::vector<uint32_t> corners) {
  if (corners.empty()) {
    return corners;
  }
  std::vector<uint32_t> moved;
  for (uint32_t furthest : extremes) {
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

bool FitsIntoObject(const IndexedMesh& mesh) {
  bool fits = FaceCount(mesh) > 0 && FaceCount(mesh) <= static_cast<size_t>(MaxPolygons);
  for (size_t f = 0; fits && f < FaceCount(mesh); ++f) {
    fits = FaceSize(mesh, f) <= static_cast<size_t>(MaxPoints);
  }
  return fits;
}

// The best of the simplifications tried that fit into an object: the one whose views differ
// least from the model's.
struct Choice {
  const ModelViews* Model = nullptr;
  IndexedMesh Best;
  double Difference = HUGE_VAL;

  void Consider(IndexedMesh candidate) {
    const double difference =
        FitsIntoObject(candidate) ? LookDifference(*Model, candidate) : HUGE_VAL;
    if (difference < Difference) {
      Difference = difference;
      Best = std::move(candidate);
    }
  }
};

// Simplifications of the triangles of base to each of the targets, with and without the
// model's extremes kept, merged again.
void TrySimplifications(const IndexedMesh& mesh, const Triangles& t,
                        const std::vector<uint32_t>& base, bool merge, double tolerance,
                        Choice& choice) {
  const std::vector<uint32_t> extremes = Extremes(mesh);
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
      choice.Consider(std::move(candidate));
    }
  }
}

// Hulls of a few points spread over the model, fewer each time.
void TryHulls(const IndexedMesh& reference, bool merge, double tolerance, Choice& choice) {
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
    choice.Consider(std::move(candidate));
  }
}

}  // namespace

std::string PercentText(double part) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", 100 * part);
  return text;
}

bool ReduceToFit(IndexedMesh& mesh, bool merge, double tolerance, double mostOutline,
                 double& deviation, double& outline, std::string& reason) {
  if (OutsideLibrariesInUse().Simplify == nullptr) {
    const std::string& whyNot = WhyNoOutsideLibraries();
    reason = whyNot.empty()
                 ? "--reduce needs a simplifier, and this build has none."
                 : "--reduce needs a simplifier, which could not be loaded (" + whyNot + ").";
    return false;
  }
  // Repeated faces and those of fewer than three points go first: they hold no surface the
  // simplifier could wear away, and without them the model may fit as it is.
  if (LeaveOutRepeatedFaces(mesh) > 0) {
    if (merge) {
      MergeCoplanarFaces(mesh, tolerance);
    }
    if (FaceCount(mesh) == 0) {
      reason = "no face of three distinct points; an object of no polygons is not written.";
      return false;
    }
    if (FitsIntoObject(mesh)) {
      deviation = 0;
      outline = 0;
      return true;
    }
  }
  const Triangles t = TrianglesOf(mesh);
  // The model divided into regions: as it is, or a simplification of it; the others start from
  // a smaller one, made from that.
  std::vector<uint32_t> base =
      FaceCount(mesh) > RegionFaces ? Simplify(t, t.Corners, RegionFaces) : t.Corners;
  const IndexedMesh divided = FaceCount(mesh) > RegionFaces ? MeshOfTriangles(mesh, base) : mesh;
  if (base.size() > 3 * FirstCut) {
    base = Simplify(t, base, FirstCut);
  }
  const ModelViews views = ViewsOf(divided);
  Choice choice;
  choice.Model = &views;
  TrySimplifications(mesh, t, base, merge, tolerance, choice);
  TryHulls(MeshOfTriangles(mesh, base), merge, tolerance, choice);
  // Polygons that are not the model's faces merged are a kind of merging too.
  const std::vector<bool> seen = merge ? FacesSeenFromOutside(divided) : std::vector<bool>{};
  for (const Division& division : Divisions) {
    if (merge) {
      IndexedMesh candidate = MeshOfRegions(divided, seen, division.Regions, division.Spread);
      LeaveOutByLook(views, candidate, MaxPolygons);
      choice.Consider(std::move(candidate));
    }
  }
  if (FaceCount(choice.Best) == 0) {
    reason = "no simplification of it fits into " + std::to_string(MaxPolygons) + " polygons.";
    return false;
  }
  outline = OutlineDifference(views, choice.Best);
  if (outline > mostOutline) {
    reason = "the closest of the simplifications tried into " + std::to_string(MaxPolygons) +
             " polygons misses or adds " + PercentText(outline) +
             "% of its outline seen from seven directions, more than the " +
             PercentText(mostOutline) + "% of --max-deviation.";
    return false;
  }
  deviation = LargestDeviation(mesh, choice.Best);
  mesh = std::move(choice.Best);
  return true;
}
