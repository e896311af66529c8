#include "engine/reduction/mesh_deviation.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"

namespace {

struct Triangle {
  Vec3 A, B, C;
  Vec3 Centre;  // of a ball holding the triangle
  double Radius = 0;
};

Vec3 Along(const Vec3& a, const Vec3& d, double t) {
  return Vec3{a.X + d.X * t, a.Y + d.Y * t, a.Z + d.Z * t};
}

double SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 d = Minus(b, a);
  const double length = Dot(d, d);
  const double t = length > 0 ? std::clamp(Dot(Minus(p, a), d) / length, 0.0, 1.0) : 0.0;
  return Length(Minus(p, Along(a, d, t)));
}

// The distance from p to the triangle: to its plane when p lies over it, else to its nearest
// side.
double TriangleDistance(const Vec3& p, const Triangle& t) {
  const Vec3 normal = Cross(Minus(t.B, t.A), Minus(t.C, t.A));
  const double area = Dot(normal, normal);
  if (area > 0) {
    const Vec3 sides[3] = {Minus(t.B, t.A), Minus(t.C, t.B), Minus(t.A, t.C)};
    const Vec3 starts[3] = {t.A, t.B, t.C};
    bool inside = true;
    for (int i = 0; i < 3 && inside; ++i) {
      inside = Dot(Cross(sides[i], Minus(p, starts[i])), normal) >= 0;
    }
    if (inside) {
      return std::fabs(Dot(Minus(p, t.A), normal)) / std::sqrt(area);
    }
  }
  return std::min(
      {SegmentDistance(p, t.A, t.B), SegmentDistance(p, t.B, t.C), SegmentDistance(p, t.C, t.A)});
}

std::vector<Triangle> TrianglesOf(const IndexedMesh& mesh) {
  std::vector<Triangle> triangles;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const size_t begin = FaceBegin(mesh, f);
    for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      Triangle t;
      t.A = VectorOf(mesh.Points[mesh.Corners[begin]]);
      t.B = VectorOf(mesh.Points[mesh.Corners[c]]);
      t.C = VectorOf(mesh.Points[mesh.Corners[c + 1]]);
      t.Centre = Vec3{(t.A.X + t.B.X + t.C.X) / 3, (t.A.Y + t.B.Y + t.C.Y) / 3,
                      (t.A.Z + t.B.Z + t.C.Z) / 3};
      t.Radius = std::max({Length(Minus(t.A, t.Centre)), Length(Minus(t.B, t.Centre)),
                           Length(Minus(t.C, t.Centre))});
      triangles.push_back(t);
    }
  }
  return triangles;
}

// The distance from p to the nearest of the triangles, or any distance at most `largest` once it
// is certain to be no more than that.
double Nearest(const Vec3& p, const std::vector<Triangle>& triangles, double largest) {
  double nearest = HUGE_VAL;
  for (const Triangle& t : triangles) {
    // No point of the triangle is nearer than its ball lets it be.
    if (Length(Minus(p, t.Centre)) - t.Radius >= nearest) {
      continue;
    }
    nearest = std::min(nearest, TriangleDistance(p, t));
    if (nearest <= largest) {
      break;  // this point cannot raise the largest
    }
  }
  return nearest;
}

}  // namespace

// The points are shared out among threads in blocks, each with its own largest so far: a point
// whose search stops early lies at or below that, so the largest of them all is the same
// however they fall to the threads.
double LargestDeviation(const IndexedMesh& from, const IndexedMesh& to) {
  const std::vector<Triangle> triangles = TrianglesOf(to);
  if (triangles.empty()) {
    return 0;
  }
  std::vector<uint32_t> points;
  std::vector<bool> seen(from.Points.size(), false);
  for (uint32_t corner : from.Corners) {
    if (!seen[corner]) {
      seen[corner] = true;
      points.push_back(corner);
    }
  }
  constexpr size_t block = 4096;
  std::vector<double> largest((points.size() + block - 1) / block, 0.0);
  RunJobs(largest.size(), [&](size_t b) {
    const size_t end = std::min(points.size(), (b + 1) * block);
    for (size_t i = b * block; i < end; ++i) {
      largest[b] =
          std::max(largest[b], Nearest(VectorOf(from.Points[points[i]]), triangles, largest[b]));
    }
  });
  return largest.empty() ? 0 : *std::max_element(largest.begin(), largest.end());
}
