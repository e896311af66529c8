/*
 * Projects four-coordinate points into three dimensions in two passes: the first finds each axis's
 * extent, the second scales x, y and z about the centre of those extents and appends the point. A
 * point with a coordinate out of range is still appended, at the largest value, and its index
 * noted in OverRange. When a point is refused, those before it stay in the mesh.
 */
#include "engine/reading/fourth_axis.h"

#include <algorithm>

#include "engine/reading/binary_numbers.h"

namespace {

struct Span {
  double Low = 0;
  double High = 0;
  double Middle() const { return (Low + High) / 2; }
};

Span SpanOf(const std::vector<double>& xyzw, size_t axis) {
  Span span;
  for (size_t at = axis; at < xyzw.size(); at += 4) {
    span.Low = at == axis ? xyzw[at] : std::min(span.Low, xyzw[at]);
    span.High = at == axis ? xyzw[at] : std::max(span.High, xyzw[at]);
  }
  return span;
}

}  // namespace

bool AddFourDimensionalPoints(const std::vector<double>& xyzw, bool dropFourth, IndexedMesh& mesh,
                              std::string& reason) {
  const Span w = SpanOf(xyzw, 3);
  // With w from 0 to 1 the eye is at 1.5: a point at w = 1 is scaled by 1 / 0.5 = 2, one at w = 0
  // by 1 / 1.5, about 0.67. A depth of 0 would divide 0 by 0, so the scale is then 1.
  const double depth = w.High - w.Low;
  double centre[3];
  for (size_t axis = 0; axis < 3; ++axis) {
    centre[axis] = SpanOf(xyzw, axis).Middle();
  }
  for (size_t at = 0; at + 4 <= xyzw.size(); at += 4) {
    // From the eye at w.High + depth / 2, the middle of the points is seen at its own size.
    const double scale = dropFourth || depth <= 0 ? 1 : depth / (w.High + depth / 2 - xyzw[at + 3]);
    Point3 point;
    bool over[3] = {false, false, false};
    Real48* coordinates[3] = {&point.X, &point.Y, &point.Z};
    for (size_t axis = 0; axis < 3; ++axis) {
      const double seen = centre[axis] + (xyzw[at + axis] - centre[axis]) * scale;
      if (!CoordinateFromBinary(seen, *coordinates[axis], over[axis])) {
        reason = "a point seen in three dimensions has a coordinate that is not a number.";
        return false;
      }
    }
    if (over[0] || over[1] || over[2]) {
      mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
    }
    mesh.Points.push_back(point);
  }
  return true;
}
