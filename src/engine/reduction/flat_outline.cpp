/*
 * Flattens points into two coordinates on a plane, finds their convex hull there, trims it to the
 * allowed number of corners and carries it back into space. Hull returns either a
 * counter-clockwise loop of at least three corners or nothing, and CutCorners and AreaOf rely on
 * that direction for the sign of their areas.
 */
#include "engine/reduction/flat_outline.h"

#include <algorithm>
#include <cmath>

namespace {

struct Flat {
  double U, V;
  bool operator<(const Flat& o) const { return U < o.U || (U == o.U && V < o.V); }
};

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when they are in
// line. (0,0), (1,0), (0,1) gives 1.
double Turn(const Flat& o, const Flat& a, const Flat& b) {
  return (a.U - o.U) * (b.V - o.V) - (a.V - o.V) * (b.U - o.U);
}

// Counter-clockwise, without corners on straight sides.
std::vector<Flat> Hull(std::vector<Flat> points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end(),
                           [](const Flat& a, const Flat& b) { return a.U == b.U && a.V == b.V; }),
               points.end());
  if (points.size() < 3) {
    return {};
  }
  std::vector<Flat> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // Dropping the middle point at zero as well as at right turns is what removes corners on
    // straight sides.
    while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) {
      --k;
    }
    hull[k++] = points[i];
  }
  // The way back builds the upper chain. The bound `lower` keeps it from removing the lower
  // chain's last point, where it starts.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) {
      --k;
    }
    hull[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so that repeat is dropped. Points all in
  // line leave two here and give no hull.
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Flat>{};
}

double AreaOf(const std::vector<Flat>& loop) {
  double twice = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    twice += Turn(loop[0], loop[i], loop[(i + 1) % loop.size()]);
  }
  return twice / 2;
}

// The loss is twice the area of the triangle a corner makes with its neighbours. It is worked out
// afresh after every cut, since a cut changes the neighbours of two corners.
void CutCorners(std::vector<Flat>& loop, size_t most) {
  while (loop.size() > most) {
    size_t cheapest = 0;
    double least = HUGE_VAL;
    for (size_t i = 0; i < loop.size(); ++i) {
      const size_t n = loop.size();
      const double lost = Turn(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]);
      if (lost < least) {
        least = lost;
        cheapest = i;
      }
    }
    loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(cheapest));
  }
}

}  // namespace

FlatOutline ConvexOutline(const std::vector<Vec3>& points, const Vec3& normal, const Vec3& centre,
                          size_t most) {
  // An axis well away from the normal keeps the cross product from vanishing. u, v and normal then
  // form a right-handed set, so counter-clockwise in U and V is counter-clockwise seen from the
  // normal's side.
  const Vec3 across = std::fabs(normal.X) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  Vec3 u = Cross(across, normal);
  const double length = Length(u);
  u = Vec3{u.X / length, u.Y / length, u.Z / length};
  const Vec3 v = Cross(normal, u);
  std::vector<Flat> flat;
  flat.reserve(points.size());
  for (const Vec3& p : points) {
    const Vec3 d = Minus(p, centre);
    flat.push_back(Flat{Dot(d, u), Dot(d, v)});
  }
  std::vector<Flat> hull = Hull(std::move(flat));
  CutCorners(hull, std::max<size_t>(most, 3));
  FlatOutline outline;
  outline.Area = hull.empty() ? 0 : AreaOf(hull);
  if (!(outline.Area > 0)) {
    outline.Area = 0;
    return outline;
  }
  for (const Flat& f : hull) {
    outline.Corners.push_back(Vec3{centre.X + f.U * u.X + f.V * v.X,
                                   centre.Y + f.U * u.Y + f.V * v.Y,
                                   centre.Z + f.U * u.Z + f.V * v.Z});
  }
  return outline;
}
