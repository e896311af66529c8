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
  uint64_t Factor[3] = {0, 0, 0};
  uint64_t Constant = 0;  // the fourth row's element, which W = 1 leaves as it is; 0 for none
};

bool IsZero(uint64_t word) {
  return (word & 0xFF) == 0;
}

// A product's value as arithmetic gives it: a zero of the object's own bytes, which may carry
// stray bits, becomes six zero bytes, as multiplying it by 1 makes it.
uint64_t Canonical(uint64_t word) {
  return IsZero(word) ? 0 : word;
}

Column ColumnOf(const Matrix4& m, int c) {
  constexpr uint64_t one = 0x81;
  Column column;
  for (int k = 0; k < 3; ++k) {
    const uint64_t factor = Real48Word(m.M[k][c]);
    if (!IsZero(factor)) {
      column.Row[column.Count] = k;
      column.ByOne[column.Count] = factor == one;
      column.Factor[column.Count] = factor;
      ++column.Count;
    }
  }
  column.Constant = Canonical(Real48Word(m.M[3][c]));
  return column;
}

Real48 Apply(const Column& column, const uint64_t (&p)[3]) {
  uint64_t sum = 0;
  for (int t = 0; t < column.Count; ++t) {
    const uint64_t x = p[column.Row[t]];
    const uint64_t term =
        column.ByOne[t] ? Canonical(x) : real48_words::Multiply(x, column.Factor[t]);
    sum = t == 0 ? term : real48_words::Add(sum, term);
  }
  if (column.Constant != 0) {
    sum = column.Count == 0 ? column.Constant : real48_words::Add(sum, column.Constant);
  }
  return Real48OfWord(sum);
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
      const uint64_t p[3] = {Real48Word(point.X), Real48Word(point.Y), Real48Word(point.Z)};
      point.X = Apply(columns[0], p);
      point.Y = Apply(columns[1], p);
      point.Z = Apply(columns[2], p);
    }
  }
}
