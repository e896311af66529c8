#include "geometry/apply.h"

#include <cstdint>

#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/object3d.h"

namespace {

using real48_words::Add;
using real48_words::Multiply;

// One coordinate as TransformPoint sums it, ((X*m0 + Y*m1) + Z*m2) + W*m3 with W = 1, whose
// product is m3 itself. The three coordinates of a point are written out side by side so that
// the processor works on their independent chains of roundings at once.
struct Column {
  uint64_t M0, M1, M2, M3;
};

Column ColumnOf(const Matrix4& m, int c) {
  return Column{Real48Word(m.M[0][c]), Real48Word(m.M[1][c]), Real48Word(m.M[2][c]),
                Real48Word(m.M[3][c])};
}

}  // namespace

// W of the result is dropped, so its column is never computed.
void ApplyCurrentMatrix() {
  DepthSorted = false;
  const Column cx = ColumnOf(CurrentMatrix, 0);
  const Column cy = ColumnOf(CurrentMatrix, 1);
  const Column cz = ColumnOf(CurrentMatrix, 2);
  for (int i = 0; i < UsedPolygonCount(TheObject); ++i) {
    Polygon& polygon = TheObject.Polygons[i];
    for (int j = 0; j < UsedPointCount(polygon); ++j) {
      Point3& point = polygon.Points[j];
      const uint64_t x = Real48Word(point.X);
      const uint64_t y = Real48Word(point.Y);
      const uint64_t z = Real48Word(point.Z);
      const uint64_t xx = Add(Multiply(x, cx.M0), Multiply(y, cx.M1));
      const uint64_t yy = Add(Multiply(x, cy.M0), Multiply(y, cy.M1));
      const uint64_t zz = Add(Multiply(x, cz.M0), Multiply(y, cz.M1));
      const uint64_t xxx = Add(xx, Multiply(z, cx.M2));
      const uint64_t yyy = Add(yy, Multiply(z, cy.M2));
      const uint64_t zzz = Add(zz, Multiply(z, cz.M2));
      point.X = Real48OfWord(Add(xxx, cx.M3));
      point.Y = Real48OfWord(Add(yyy, cy.M3));
      point.Z = Real48OfWord(Add(zzz, cz.M3));
    }
  }
}
