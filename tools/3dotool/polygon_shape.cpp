#include "3dotool/polygon_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// The signed distance of b from the line through a and c, positive when a, b, c turn
// counter-clockwise seen from the normal; false when a and c coincide.
bool TurnAt(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, double& turn) {
  const double span = Length(Minus(c, a));
  if (span == 0) {
    return false;
  }
  turn = Dot(Cross(Minus(b, a), Minus(c, b)), normal) / span;
  return true;
}

// Leaves out the corners within tolerance of the line through their neighbours, until none is.
bool DropStraightCorners(const std::vector<Point3>& points, const Vec3& normal, double tolerance,
                         std::vector<uint32_t>& shape) {
  bool dropped = true;
  while (dropped && shape.size() >= 3) {
    dropped = false;
    for (size_t i = 0; i < shape.size() && shape.size() >= 3; ++i) {
      const size_t n = shape.size();
      const Vec3 a = VectorOf(points[shape[(i + n - 1) % n]]);
      const Vec3 b = VectorOf(points[shape[i]]);
      const Vec3 c = VectorOf(points[shape[(i + 1) % n]]);
      double turn = 0;
      if (!TurnAt(a, b, c, normal, turn)) {
        return false;  // a spike out and back
      }
      if (std::fabs(turn) <= tolerance) {
        shape.erase(shape.begin() + static_cast<long>(i));
        dropped = true;
      }
    }
  }
  return shape.size() >= 3;
}

// Whether every corner turns the same way and the loop goes round once: its sides' directions
// along a line of the plane then change sign at most twice.
bool TurnsOnce(const std::vector<Point3>& points, const std::vector<uint32_t>& shape,
               const Vec3& normal, double tolerance) {
  const size_t n = shape.size();
  const Vec3 across = Minus(VectorOf(points[shape[1]]), VectorOf(points[shape[0]]));
  int changes = 0;
  double last = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec3 a = VectorOf(points[shape[(i + n - 1) % n]]);
    const Vec3 b = VectorOf(points[shape[i]]);
    const Vec3 c = VectorOf(points[shape[(i + 1) % n]]);
    double turn = 0;
    if (!TurnAt(a, b, c, normal, turn) || turn < -tolerance) {
      return false;
    }
    // Along the first side's normal within the plane.
    const double along = Dot(Minus(c, b), Cross(normal, across));
    if (along != 0) {
      changes += last != 0 && (along > 0) != (last > 0) ? 1 : 0;
      last = along;
    }
  }
  return changes <= 2;
}

}  // namespace

double Length(const Vec3& v) {
  return std::sqrt(Dot(v, v));
}

Plane PlaneOfLoop(const std::vector<Point3>& points, const uint32_t* loop, size_t count) {
  Plane plane;
  if (count < 3) {
    return plane;
  }
  // About the first point, so that the sums do not lose the loop's size to its position.
  const Vec3 origin = VectorOf(points[loop[0]]);
  Vec3 normal;
  Vec3 mean;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 p = Minus(VectorOf(points[loop[i]]), origin);
    const Vec3 q = Minus(VectorOf(points[loop[(i + 1) % count]]), origin);
    normal.X += (p.Y - q.Y) * (p.Z + q.Z);
    normal.Y += (p.Z - q.Z) * (p.X + q.X);
    normal.Z += (p.X - q.X) * (p.Y + q.Y);
    mean = Vec3{mean.X + p.X, mean.Y + p.Y, mean.Z + p.Z};
  }
  const double length = Length(normal);
  if (!(length > 0) || !std::isfinite(length)) {
    return plane;
  }
  plane.Normal = Vec3{normal.X / length, normal.Y / length, normal.Z / length};
  const double n = static_cast<double>(count);
  const Vec3 centre{origin.X + mean.X / n, origin.Y + mean.Y / n, origin.Z + mean.Z / n};
  plane.Offset = Dot(plane.Normal, centre);
  plane.Valid = true;
  return plane;
}

bool LoopInPlane(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance) {
  for (size_t i = 0; i < count; ++i) {
    if (!(DistanceFromPlane(plane, VectorOf(points[loop[i]])) <= tolerance)) {
      return false;
    }
  }
  return true;
}

bool ConvexShape(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance, std::vector<uint32_t>& shape) {
  shape.assign(loop, loop + count);
  return plane.Valid && DropStraightCorners(points, plane.Normal, tolerance, shape) &&
         TurnsOnce(points, shape, plane.Normal, tolerance);
}

double ModelSize(const std::vector<Point3>& points, const std::vector<uint32_t>& corners) {
  if (corners.empty()) {
    return 0;
  }
  Vec3 low = VectorOf(points[corners[0]]);
  Vec3 high = low;
  for (uint32_t c : corners) {
    const Vec3 p = VectorOf(points[c]);
    low = Vec3{std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = Vec3{std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  return Length(Minus(high, low));
}
