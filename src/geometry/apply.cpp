#include "geometry/apply.h"

#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/object3d.h"

namespace {

// One output coordinate as TransformPoint sums it, ((X*m0 + Y*m1) + Z*m2) + 1*m3, with the
// terms known exactly beforehand left out: a product by 0 is 0 and adding 0 changes nothing,
// a product by 1 is the factor itself, and W is 1, so its term is m3. What is left is summed
// in the same order, so every rounding is the one TransformPoint makes.
struct Column {
  int Count = 0;           // terms of the rows 1 to 3 that remain
  int Row[3] = {0, 0, 0};  // their rows, in order
  bool ByOne[3] = {false, false, false};
  Real48 Factor[3];
  bool HasConstant = false;
  Real48 Constant;  // the fourth row's element, which W = 1 leaves as it is
};

bool IsZero(Real48 r) {
  return r.Bytes[0] == 0;
}

bool IsOne(Real48 r) {
  return r.Bytes[0] == 0x81 && r.Bytes[1] == 0 && r.Bytes[2] == 0 && r.Bytes[3] == 0 &&
         r.Bytes[4] == 0 && r.Bytes[5] == 0;
}

// A product's value with the bytes arithmetic gives: a zero of the object's own bytes, which
// may carry stray bits, becomes six zero bytes, as multiplying it by 1 makes it.
Real48 Canonical(Real48 r) {
  return IsZero(r) ? Real48{} : r;
}

Column ColumnOf(const Matrix4& m, int c) {
  Column column;
  for (int k = 0; k < 3; ++k) {
    if (!IsZero(m.M[k][c])) {
      column.Row[column.Count] = k;
      column.ByOne[column.Count] = IsOne(m.M[k][c]);
      column.Factor[column.Count] = m.M[k][c];
      ++column.Count;
    }
  }
  column.HasConstant = !IsZero(m.M[3][c]);
  column.Constant = Canonical(m.M[3][c]);
  return column;
}

Real48 Apply(const Column& column, const Real48 (&p)[3]) {
  Real48 sum;
  for (int t = 0; t < column.Count; ++t) {
    const Real48 x = p[column.Row[t]];
    const Real48 term = column.ByOne[t] ? Canonical(x) : x * column.Factor[t];
    sum = t == 0 ? term : sum + term;
  }
  if (column.HasConstant) {
    sum = column.Count == 0 ? column.Constant : sum + column.Constant;
  }
  return sum;
}

}  // namespace

// W of the result is dropped, so its column is never computed.
void ApplyCurrentMatrix() {
  DepthSorted = false;
  const Column columns[3] = {ColumnOf(CurrentMatrix, 0), ColumnOf(CurrentMatrix, 1),
                             ColumnOf(CurrentMatrix, 2)};
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    Polygon& polygon = TheObject.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      Point3& point = polygon.Points[j];
      const Real48 p[3] = {point.X, point.Y, point.Z};
      point.X = Apply(columns[0], p);
      point.Y = Apply(columns[1], p);
      point.Z = Apply(columns[2], p);
    }
  }
}
