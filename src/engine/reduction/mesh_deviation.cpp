#include "engine/reduction/mesh_deviation.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"

namespace {

// What the distances to a triangle use, worked out once for all the points.
struct Triangle {
  Vec3 Starts[3];  // A, B, C
  Vec3 Sides[3];   // B - A, C - B, A - C
  double SideLengths[3] = {};
  Vec3 Normal;
  double Area = 0;  // the normal's squared length
  Vec3 Centre;      // of a ball holding the triangle
  double Radius = 0;
};

Vec3 Along(const Vec3& a, const Vec3& d, double t) {
  return Vec3{a.X + d.X * t, a.Y + d.Y * t, a.Z + d.Z * t};
}

double SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& d, double length) {
  const double t = length > 0 ? std::clamp(Dot(Minus(p, a), d) / length, 0.0, 1.0) : 0.0;
  return Length(Minus(p, Along(a, d, t)));
}

// The distance from p to the triangle: to its plane when p lies over it, else to its nearest
// side.
double TriangleDistance(const Vec3& p, const Triangle& t) {
  if (t.Area > 0) {
    bool inside = true;
    for (int i = 0; i < 3 && inside; ++i) {
      inside = Dot(Cross(t.Sides[i], Minus(p, t.Starts[i])), t.Normal) >= 0;
    }
    if (inside) {
      return std::fabs(Dot(Minus(p, t.Starts[0]), t.Normal)) / std::sqrt(t.Area);
    }
  }
  return std::min({SegmentDistance(p, t.Starts[0], t.Sides[0], t.SideLengths[0]),
                   SegmentDistance(p, t.Starts[1], t.Sides[1], t.SideLengths[1]),
                   SegmentDistance(p, t.Starts[2], t.Sides[2], t.SideLengths[2])});
}

Triangle TriangleOf(const Vec3& a, const Vec3& b, const Vec3& c) {
  Triangle t;
  t.Starts[0] = a;
  t.Starts[1] = b;
  t.Starts[2] = c;
  for (int i = 0; i < 3; ++i) {
    t.Sides[i] = Minus(t.Starts[(i + 1) % 3], t.Starts[i]);
    t.SideLengths[i] = Dot(t.Sides[i], t.Sides[i]);
  }
  t.Normal = Cross(t.Sides[0], Minus(c, a));
  t.Area = Dot(t.Normal, t.Normal);
  t.Centre = Vec3{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, (a.Z + b.Z + c.Z) / 3};
  t.Radius = std::max(
      {Length(Minus(a, t.Centre)), Length(Minus(b, t.Centre)), Length(Minus(c, t.Centre))});
  return t;
}

std::vector<Triangle> TrianglesOf(const IndexedMesh& mesh) {
  std::vector<Triangle> triangles;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const size_t begin = FaceBegin(mesh, f);
    for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      triangles.push_back(TriangleOf(VectorOf(mesh.Points[mesh.Corners[begin]]),
                                     VectorOf(mesh.Points[mesh.Corners[c]]),
                                     VectorOf(mesh.Points[mesh.Corners[c + 1]])));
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
