#include "render/range_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr long double Low = std::numeric_limits<int16_t>::min();
constexpr long double High = std::numeric_limits<int16_t>::max();

// One side of the square: the coordinate it bounds, and which way is inside.
struct Side {
  bool Vertical;  // bounds x (a vertical line) rather than y
  long double Bound;
  bool KeepBelow;  // inside means coordinate <= Bound, otherwise >= Bound
};

long double Coordinate(const ExactPoint& p, const Side& side) {
  return side.Vertical ? p.X : p.Y;
}

bool Inside(const ExactPoint& p, const Side& side) {
  const long double c = Coordinate(p, side);
  return side.KeepBelow ? c <= side.Bound : c >= side.Bound;
}

int16_t RoundedOnSquare(long double v) {
  return static_cast<int16_t>(std::llround(std::fmin(std::fmax(v, Low), High)));
}

// Where the edge from a to b meets the side; a and b lie on either side of it, so the divisor
// is never 0.
ExactPoint Crossing(const ExactPoint& a, const ExactPoint& b, const Side& side) {
  const long double t =
      (side.Bound - Coordinate(a, side)) / (Coordinate(b, side) - Coordinate(a, side));
  ExactPoint p;
  if (side.Vertical) {
    p.X = side.Bound;
    p.Y = a.Y + t * (b.Y - a.Y);
  } else {
    p.X = a.X + t * (b.X - a.X);
    p.Y = side.Bound;
  }
  p.Rounded.X = RoundedOnSquare(p.X);
  p.Rounded.Y = RoundedOnSquare(p.Y);
  return p;
}

// One step of Sutherland and Hodgman's clipping: the polygon cut by one half-plane.
std::vector<ExactPoint> CutBy(const std::vector<ExactPoint>& polygon, const Side& side) {
  std::vector<ExactPoint> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ExactPoint& from = polygon[(i + polygon.size() - 1) % polygon.size()];
    const ExactPoint& to = polygon[i];
    const bool fromInside = Inside(from, side);
    const bool toInside = Inside(to, side);
    if (fromInside != toInside) {
      out.push_back(Crossing(from, to, side));
    }
    if (toInside) {
      out.push_back(to);
    }
  }
  return out;
}

}  // namespace

std::vector<ScreenPoint> ClipToScreenRange(const ExactPoint* Points, int Count) {
  static const Side sides[] = {
      {true, Low, false}, {true, High, true}, {false, Low, false}, {false, High, true}};
  std::vector<ExactPoint> cut(Points, Points + std::max(Count, 0));
  for (const Side& side : sides) {
    cut = CutBy(cut, side);
  }
  std::vector<ScreenPoint> result;
  result.reserve(cut.size());
  for (const ExactPoint& p : cut) {
    result.push_back(p.Rounded);
  }
  return result;
}
