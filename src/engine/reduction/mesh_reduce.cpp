#include "engine/reduction/mesh_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "engine/mesh/face_merge.h"
#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/outside/outside_libraries.h"
#include "engine/reduction/face_visibility.h"
#include "engine/reduction/hull_sample.h"
#include "engine/reduction/mesh_deviation.h"
#include "engine/reduction/model_views.h"
#include "engine/reduction/polygon_pruning.h"
#include "engine/reduction/region_mesh.h"
#include "engine/reduction/repeated_faces.h"
#include "engine/reduction/triangle_simplify.h"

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

// The triangles as a mesh over copies of only the points they use.
// The points are numbered in the order the corners first name them, through a table of the
// few points named, not one of all the model's: the tries make such meshes side by side.
IndexedMesh MeshOfTriangles(const IndexedMesh& model, const std::vector<uint32_t>& corners) {
  IndexedMesh mesh;
  std::unordered_map<uint32_t, uint32_t> number;
  number.reserve(corners.size());
  for (uint32_t c : corners) {
    const auto [at, added] = number.emplace(c, static_cast<uint32_t>(mesh.Points.size()));
    if (added) {
      mesh.Points.push_back(model.Points[c]);
    }
    mesh.Corners.push_back(at->second);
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
// A corner's point is converted once, and each side's furthest so far kept converted.
std::vector<uint32_t> Extremes(const IndexedMesh& model) {
  std::vector<uint32_t> furthest(6, model.Corners.empty() ? 0 : model.Corners[0]);
  double reach[6] = {};
  if (!model.Corners.empty()) {
    const Vec3 first = VectorOf(model.Points[furthest[0]]);
    const double at[3] = {first.X, first.Y, first.Z};
    for (int side = 0; side < 6; ++side) {
      reach[side] = (side % 2 ? -1 : 1) * at[side / 2];
    }
  }
  for (uint32_t c : model.Corners) {
    const Vec3 v = VectorOf(model.Points[c]);
    const double at[3] = {v.X, v.Y, v.Z};
    for (int side = 0; side < 6; ++side) {
      const double out = (side % 2 ? -1 : 1) * at[side / 2];
      if (out > reach[side]) {
        reach[side] = out;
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

// A simplification tried, and how much its views differ from the model's: HUGE_VAL when it does
// not fit into an object.
struct Candidate {
  IndexedMesh Mesh;
  double Difference = HUGE_VAL;
};

Candidate Judged(const ModelViews& views, IndexedMesh mesh) {
  const double difference = FitsIntoObject(mesh) ? LookDifference(views, mesh) : HUGE_VAL;
  return Candidate{std::move(mesh), difference};
}

// What the simplifications are tried on, made once for all of them.
struct Tries {
  const IndexedMesh* Mesh = nullptr;
  const std::vector<uint32_t>* Base = nullptr;  // the corners of the smaller simplification
  const OwnPoints* Own = nullptr;               // Base over its own points
  const IndexedMesh* Divided = nullptr;         // the model that is divided into regions
  const ModelViews* Views = nullptr;
  std::vector<uint32_t> Extremes;
  IndexedMesh BaseMesh;    // Base as a mesh, which the hulls sample
  std::vector<bool> Seen;  // the faces of Divided seen from outside, with merging
  bool Merge = false;
  double Tolerance = 0;
};

IndexedMesh MergedIf(const Tries& tries, IndexedMesh mesh) {
  if (tries.Merge) {
    MergeCoplanarFaces(mesh, tries.Tolerance);
  }
  return mesh;
}

// A simplification of the triangles of the base to the target, with and without the model's
// extremes kept, merged again.
void TrySimplification(const Tries& tries, size_t target, std::vector<Candidate>& out) {
  const OwnPoints& own = *tries.Own;
  const std::vector<uint32_t> kept =
      InModel(own, Simplify(own.Shape.Corners, own.Shape, target, false));
  const std::vector<uint32_t> sloppy =
      InModel(own, Simplify(own.Shape.Corners, own.Shape, target, true));
  for (const std::vector<uint32_t>& corners :
       {kept, KeepExtremes(*tries.Mesh, tries.Extremes, kept), sloppy,
        KeepExtremes(*tries.Mesh, tries.Extremes, sloppy)}) {
    out.push_back(Judged(*tries.Views, MergedIf(tries, MeshOfTriangles(*tries.Mesh, corners))));
  }
}

// The hull of a few points spread over the model.
void TryHull(const Tries& tries, size_t count, std::vector<Candidate>& out) {
  std::vector<uint32_t> used(tries.BaseMesh.Points.size());
  for (uint32_t p = 0; p < used.size(); ++p) {
    used[p] = p;
  }
  const auto loops = HullOfSample(tries.BaseMesh.Points, used, count, tries.Tolerance);
  out.push_back(Judged(*tries.Views, MergedIf(tries, MeshOfLoops(tries.BaseMesh, loops))));
}

// Regions of the surface, a flat polygon each, those the look misses least left out.
void TryRegions(const Tries& tries, const Division& division, std::vector<Candidate>& out) {
  IndexedMesh candidate =
      MeshOfRegions(*tries.Divided, tries.Seen, division.Regions, division.Spread);
  LeaveOutByLook(*tries.Views, candidate, MaxPolygons);
  out.push_back(Judged(*tries.Views, std::move(candidate)));
}

// Every simplification tried, side by side, and the one whose views differ least from the
// model's: the first of them when several differ as little. The tries are made in a fixed
// order, whatever the threads, and taken in it: the regions first, as they take longest, then
// the simplifications to each target, most detailed first, and the hulls of fewer points each
// time; the choice goes through them as simplifications, hulls, regions.
IndexedMesh BestTry(const Tries& tries) {
  std::vector<std::function<void(std::vector<Candidate>&)>> jobs;
  if (tries.Merge) {
    for (const Division& division : Divisions) {
      jobs.push_back(
          [&tries, division](std::vector<Candidate>& out) { TryRegions(tries, division, out); });
    }
  }
  const size_t regions = jobs.size();
  for (size_t target : Targets) {
    if (3 * target <= tries.Base->size() || target == 4) {
      jobs.push_back(
          [&tries, target](std::vector<Candidate>& out) { TrySimplification(tries, target, out); });
    }
  }
  for (size_t count = 20; count >= 6; count -= 2) {
    jobs.push_back([&tries, count](std::vector<Candidate>& out) { TryHull(tries, count, out); });
  }
  std::vector<std::vector<Candidate>> tried(jobs.size());
  RunJobs(jobs.size(), [&](size_t j) { jobs[j](tried[j]); });
  std::rotate(tried.begin(), tried.begin() + static_cast<std::ptrdiff_t>(regions), tried.end());
  Candidate best;
  for (std::vector<Candidate>& candidates : tried) {
    for (Candidate& candidate : candidates) {
      if (candidate.Difference < best.Difference) {
        best = std::move(candidate);
      }
    }
  }
  return std::move(best.Mesh);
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
  ModelViews views;
  Tries tries;
  // The smaller simplification beside what needs only the divided model and the model itself.
  RunJobs(2, [&](size_t job) {
    if (job == 0) {
      if (base.size() > 3 * FirstCut) {
        base = SimplifyPart(t, base, FirstCut);
      }
      return;
    }
    views = ViewsOf(divided);
    // Polygons that are not the model's faces merged are a kind of merging too.
    tries.Seen = merge ? FacesSeenFromOutside(divided) : std::vector<bool>{};
    tries.Extremes = Extremes(mesh);
  });
  tries.Mesh = &mesh;
  const OwnPoints own = OwnPointsOf(t, base);
  tries.Own = &own;
  tries.Base = &base;
  tries.Divided = &divided;
  tries.Views = &views;
  tries.BaseMesh = MeshOfTriangles(mesh, base);
  tries.Merge = merge;
  tries.Tolerance = tolerance;
  IndexedMesh best = BestTry(tries);
  if (FaceCount(best) == 0) {
    reason = "no simplification of it fits into " + std::to_string(MaxPolygons) + " polygons.";
    return false;
  }
  outline = OutlineDifference(views, best);
  if (outline > mostOutline) {
    reason = "the closest of the simplifications tried into " + std::to_string(MaxPolygons) +
             " polygons misses or adds " + PercentText(outline) +
             "% of its outline seen from seven directions, more than the " +
             PercentText(mostOutline) + "% of --max-deviation.";
    return false;
  }
  deviation = LargestDeviation(mesh, best);
  mesh = std::move(best);
  return true;
}
