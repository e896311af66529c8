/*
 * Picks a small sample of the used points and finds its convex hull by trying the plane through
 * every three of them. HullOfSample gets the sample from SpreadPoints, keeps the planes that have
 * all the other points on one side, and has FaceLoop order the points on each. Faces are lists of
 * numbers into `points`, so nothing is copied or renumbered.
 */
#include "engine/reduction/hull_sample.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/polygon_shape.h"

namespace {

double Axis(const Vec3& v, int axis) {
  return axis == 0 ? v.X : axis == 1 ? v.Y : v.Z;
}

// The points furthest out along each axis, then each time the one furthest from those taken.
std::vector<uint32_t> SpreadPoints(const std::vector<Point3>& points,
                                   const std::vector<uint32_t>& used, size_t count) {
  std::vector<uint32_t> taken;
  // Half the side number is the axis and an odd one means its low end: side 3 looks for the lowest
  // Y. Starting from used[0] needs a list that is not empty, which HullOfSample checks first.
  for (int side = 0; side < 6; ++side) {
    uint32_t best = used[0];
    for (uint32_t p : used) {
      const double sign = side % 2 ? -1 : 1;
      if (sign * Axis(VectorOf(points[p]), side / 2) >
          sign * Axis(VectorOf(points[best]), side / 2)) {
        best = p;
      }
    }
    // One point can be furthest on several sides, as a box's corner is on three, so fewer than six
    // may be taken here.
    if (std::find(taken.begin(), taken.end(), best) == taken.end()) {
      taken.push_back(best);
    }
  }
  std::vector<double> nearest(used.size(), HUGE_VAL);
  while (taken.size() < count) {
    size_t far = 0;
    for (size_t i = 0; i < used.size(); ++i) {
      const Vec3 p = VectorOf(points[used[i]]);
      nearest[i] = std::min(nearest[i], Length(Minus(p, VectorOf(points[taken.back()]))));
      far = nearest[i] > nearest[far] ? i : far;
    }
    if (nearest[far] == 0) {
      break;
    }
    taken.push_back(used[far]);
  }
  return taken;
}

// The points on the plane through a, b and c, ordered round their centre counter-clockwise
// seen along normal.
std::vector<uint32_t> FaceLoop(const std::vector<Point3>& points,
                               const std::vector<uint32_t>& onPlane, const Vec3& normal) {
  Vec3 centre;
  for (uint32_t p : onPlane) {
    const Vec3 v = VectorOf(points[p]);
    centre = Vec3{centre.X + v.X, centre.Y + v.Y, centre.Z + v.Z};
  }
  const double n = static_cast<double>(onPlane.size());
  centre = Vec3{centre.X / n, centre.Y / n, centre.Z / n};
  const Vec3 first = Minus(VectorOf(points[onPlane[0]]), centre);
  // This is at right angles to `first` in the plane and, with a normal of length 1, just as long,
  // so atan2 gives true angles, growing counter-clockwise seen from the normal's tip. The average
  // lies within the face, so sorting by angle goes once round it.
  const Vec3 side = Cross(normal, first);
  std::vector<std::pair<double, uint32_t>> order;
  for (uint32_t p : onPlane) {
    const Vec3 v = Minus(VectorOf(points[p]), centre);
    order.push_back({std::atan2(Dot(v, side), Dot(v, first)), p});
  }
  std::sort(order.begin(), order.end());
  std::vector<uint32_t> loop;
  for (const auto& entry : order) {
    loop.push_back(entry.second);
  }
  return loop;
}

}  // namespace

std::vector<std::vector<uint32_t>> HullOfSample(const std::vector<Point3>& points,
                                                const std::vector<uint32_t>& used, size_t count,
                                                double tolerance) {
  std::vector<std::vector<uint32_t>> faces;
  if (used.empty()) {
    return faces;
  }
  const std::vector<uint32_t> taken = SpreadPoints(points, used, count);
  std::vector<std::vector<uint32_t>> seen;  // each face's points, sorted
  const size_t n = taken.size();
  // The work grows with the fourth power of the sample: 20 points make 1140 triples, each measured
  // against all 20. Keep the count small.
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      for (size_t k = j + 1; k < n; ++k) {
        const Vec3 a = VectorOf(points[taken[i]]);
        Vec3 normal =
            Cross(Minus(VectorOf(points[taken[j]]), a), Minus(VectorOf(points[taken[k]]), a));
        const double length = Length(normal);
        // Three points in line, or two that coincide, define no plane.
        if (!(length > 0)) {
          continue;
        }
        normal = Vec3{normal.X / length, normal.Y / length, normal.Z / length};
        // A face of the hull has every point on one side of its plane; that side is inside.
        int above = 0;
        int below = 0;
        std::vector<uint32_t> onPlane;
        for (uint32_t p : taken) {
          const double d = Dot(normal, Minus(VectorOf(points[p]), a));
          above += d > tolerance ? 1 : 0;
          below += d < -tolerance ? 1 : 0;
          if (std::fabs(d) <= tolerance) {
            onPlane.push_back(p);
          }
        }
        // Points on both sides mean the plane cuts through the hull. Points on neither mean that
        // the whole sample is flat, so no faces come out.
        if ((above > 0 && below > 0) || (above == 0 && below == 0)) {
          continue;
        }
        // A face with more than three points is met once for each triple on it: a square's four
        // corners give four. Sorted, their lists are equal, and only the first makes a face.
        std::sort(onPlane.begin(), onPlane.end());
        if (std::find(seen.begin(), seen.end(), onPlane) != seen.end()) {
          continue;
        }
        seen.push_back(onPlane);
        // The normal's direction came from the order of the triple. With points above it, it
        // points inwards, and is turned round so that FaceLoop goes counter-clockwise seen from
        // outside.
        if (above > 0) {
          normal = Vec3{-normal.X, -normal.Y, -normal.Z};
        }
        faces.push_back(FaceLoop(points, onPlane, normal));
      }
    }
  }
  return faces;
}
