#include "engine/mesh/polygon_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// The squared tolerance, for telling a turn from squares alone: within the range where the
// products below keep their relative precision, so that the margin covers their rounding.
struct TurnLimit {
  double Tolerance = 0;
  double Squared = 0;
  bool Usable = false;
};

TurnLimit TurnLimitOf(double tolerance) {
  const double squared = tolerance * tolerance;
  return TurnLimit{tolerance, squared, squared > 1e-250 && squared < 1e250};
}

// The signed distance of b from the line through a and c, positive when a, b, c turn
// counter-clockwise seen from the normal; false when a and c coincide. Where it is well clear
// of the tolerance, its square says so against the span's, and it is given as infinite (beyond)
// or 0 (within), which compare with the tolerance as the distance itself would: the square root
// and the division are most of what a corner costs.
bool TurnAt(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, const TurnLimit& limit,
            double& turn) {
  const Vec3 across = Minus(c, a);
  const double spanSquared = Dot(across, across);
  if (spanSquared == 0) {
    return false;
  }
  const double lifted = Dot(Cross(Minus(b, a), Minus(c, b)), normal);
  constexpr double margin = 1e-6;  // far above the few roundings either side
  const double bound = limit.Squared * spanSquared;
  if (limit.Usable && bound > 1e-280 && bound < 1e280) {
    const double square = lifted * lifted;
    if (square > bound * (1 + margin)) {
      turn = lifted > 0 ? HUGE_VAL : -HUGE_VAL;
      return true;
    }
    if (square < bound * (1 - margin)) {
      turn = 0;
      return true;
    }
  }
  turn = lifted / std::sqrt(spanSquared);
  return true;
}

// Leaves out the corners within tolerance of the line through their neighbours, sweep after
// sweep until one leaves out none; a corner that moves into the place of one left out waits for
// the next sweep. turns receives the turns of the last sweep, which are those of the shape left.
bool DropStraightCorners(const Vec3* p, const Vec3& normal, const TurnLimit& limit, uint32_t* kept,
                         size_t& count, double* turns) {
  bool dropped = true;
  while (dropped && count >= 3) {
    dropped = false;
    for (size_t i = 0; i < count && count >= 3; ++i) {
      const Vec3& a = p[kept[i == 0 ? count - 1 : i - 1]];
      const Vec3& b = p[kept[i]];
      const Vec3& c = p[kept[i + 1 == count ? 0 : i + 1]];
      if (!TurnAt(a, b, c, normal, limit, turns[i])) {
        return false;  // a spike out and back
      }
      if (std::fabs(turns[i]) <= limit.Tolerance) {
        std::memmove(kept + i, kept + i + 1, (count - i - 1) * sizeof *kept);
        --count;
        dropped = true;
      }
    }
  }
  return count >= 3;
}

// Whether every corner turns the same way and the loop goes round once: its sides' directions
// along a line of the plane then change sign at most twice. turns are the corners' turns.
bool TurnsOnce(const Vec3* p, const uint32_t* kept, size_t count, const Vec3& normal,
               double tolerance, const double* turns) {
  const Vec3 across = Cross(normal, Minus(p[kept[1]], p[kept[0]]));
  int changes = 0;
  double last = 0;
  for (size_t i = 0; i < count; ++i) {
    if (turns[i] < -tolerance) {
      return false;
    }
    // Along the first side's normal within the plane.
    const double along = Dot(Minus(p[kept[i + 1 == count ? 0 : i + 1]], p[kept[i]]), across);
    if (along != 0) {
      changes += last != 0 && (along > 0) != (last > 0) ? 1 : 0;
      last = along;
    }
  }
  return changes <= 2;
}

// Newell's normal of the loop, not made of length 1, for a count given at run time or known
// when compiling. About the first point, so that the sums do not lose the loop's size to its
// position.
template <typename Count>
Vec3 NormalOver(const Vec3* positions, Count count) {
  const Vec3 origin = positions[0];
  Vec3 normal;
  Vec3 p = Minus(positions[0], origin);
  for (size_t i = 0; i < count; ++i) {
    const Vec3 q = Minus(positions[i + 1 == count ? 0 : i + 1], origin);
    normal.X += (p.Y - q.Y) * (p.Z + q.Z);
    normal.Y += (p.Z - q.Z) * (p.X + q.X);
    normal.Z += (p.X - q.X) * (p.Y + q.Y);
    p = q;
  }
  return normal;
}

// The plane of the loop (Newell's normal through its mean point).
template <typename Count>
Plane PlaneOver(const Vec3* positions, Count count) {
  Plane plane;
  if (count < 3) {
    return plane;
  }
  const Vec3 normal = NormalOver(positions, count);
  const double length = Length(normal);
  if (!(length > 0) || !std::isfinite(length)) {
    return plane;
  }
  const Vec3 origin = positions[0];
  Vec3 mean;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 p = Minus(positions[i], origin);
    mean = Vec3{mean.X + p.X, mean.Y + p.Y, mean.Z + p.Z};
  }
  plane.Normal = Vec3{normal.X / length, normal.Y / length, normal.Z / length};
  const double n = static_cast<double>(count);
  const Vec3 centre{origin.X + mean.X / n, origin.Y + mean.Y / n, origin.Z + mean.Z / n};
  plane.Offset = Dot(plane.Normal, centre);
  plane.Valid = true;
  return plane;
}

// The triangles and quadrangles that models are made of, each with its count known to the
// compiler: the same sums in the same order, with no loop to mispredict.
template <typename Over>
auto WithCount(size_t count, Over&& over) {
  switch (count) {
    case 3:
      return over(std::integral_constant<size_t, 3>{});
    case 4:
      return over(std::integral_constant<size_t, 4>{});
    default:
      return over(count);
  }
}

Vec3 NormalOf(const Vec3* positions, size_t count) {
  return WithCount(count, [positions](auto n) { return NormalOver(positions, n); });
}

std::vector<Vec3> PositionsOf(const std::vector<Point3>& points, const uint32_t* loop,
                              size_t count) {
  std::vector<Vec3> positions(count);
  for (size_t i = 0; i < count; ++i) {
    positions[i] = VectorOf(points[loop[i]]);
  }
  return positions;
}

}  // namespace

Plane PlaneOfPositions(const Vec3* positions, size_t count) {
  return WithCount(count, [positions](auto n) { return PlaneOver(positions, n); });
}

bool FacesLike(const Plane& plane, const Vec3* positions, size_t count) {
  if (count < 3) {
    return false;
  }
  const Vec3 normal = NormalOf(positions, count);
  const double squared = Dot(normal, normal);
  if (!(squared > 0) || !std::isfinite(squared)) {
    return false;  // no plane: its length, the square root, is no positive finite number
  }
  // The normal made of length 1 turns the sum by a few roundings of its terms' sizes at most:
  // well clear of them, its sign is the sum's.
  const Vec3& n = plane.Normal;
  const double along = Dot(n, normal);
  const double size =
      std::fabs(n.X * normal.X) + std::fabs(n.Y * normal.Y) + std::fabs(n.Z * normal.Z);
  if (size > 1e-250 && size < 1e250) {
    if (along > 1e-12 * size) {
      return true;
    }
    if (along < -1e-12 * size) {
      return false;
    }
  }
  const double length = std::sqrt(squared);
  return Dot(n, Vec3{normal.X / length, normal.Y / length, normal.Z / length}) > 0;
}

Plane PlaneOfLoop(const std::vector<Point3>& points, const uint32_t* loop, size_t count) {
  return PlaneOfPositions(PositionsOf(points, loop, count).data(), count);
}

bool PositionsInPlane(const Vec3* positions, size_t count, const Plane& plane, double tolerance) {
  for (size_t i = 0; i < count; ++i) {
    if (!(DistanceFromPlane(plane, positions[i]) <= tolerance)) {
      return false;
    }
  }
  return true;
}

bool LoopInPlane(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance) {
  return PositionsInPlane(PositionsOf(points, loop, count).data(), count, plane, tolerance);
}

size_t ConvexCorners(const Vec3* positions, size_t count, const Plane& plane, double tolerance,
                     uint32_t* kept) {
  if (!plane.Valid) {
    return 0;
  }
  for (size_t i = 0; i < count; ++i) {
    kept[i] = static_cast<uint32_t>(i);
  }
  constexpr size_t smallLoop = 64;
  double small[smallLoop];
  std::vector<double> large(count > smallLoop ? count : 0);
  double* turns = count > smallLoop ? large.data() : small;
  size_t left = count;
  if (!DropStraightCorners(positions, plane.Normal, TurnLimitOf(tolerance), kept, left, turns) ||
      !TurnsOnce(positions, kept, left, plane.Normal, tolerance, turns)) {
    return 0;
  }
  return left;
}

bool ConvexShape(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance, std::vector<uint32_t>& shape) {
  std::vector<uint32_t> kept(count);
  const size_t left =
      ConvexCorners(PositionsOf(points, loop, count).data(), count, plane, tolerance, kept.data());
  shape.resize(left);
  for (size_t i = 0; i < left; ++i) {
    shape[i] = loop[kept[i]];
  }
  return left > 0;
}

double ModelSize(const std::vector<Point3>& points) {
  if (points.empty()) {
    return 0;
  }
  Vec3 low = VectorOf(points[0]);
  Vec3 high = low;
  for (const Point3& point : points) {
    const Vec3 p = VectorOf(point);
    low = Vec3{std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = Vec3{std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  return Length(Minus(high, low));
}
