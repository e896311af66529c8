#include "geometry/apply.h"

#include <cstdint>

#include "geometry/depth_order.h"
#include "geometry/matrix.h"
#include "model/object3d.h"

namespace {

using real48_words::AddParts;
using real48_words::MultiplyParts;
using real48_words::Pack;
using real48_words::Parts;
using real48_words::Unpack;

// One coordinate as TransformPoint sums it, ((X*m0 + Y*m1) + Z*m2) + W*m3 with W = 1, whose
// product is m3 itself. The matrix's elements are taken apart once a frame and each point's
// coordinates once a point; the terms and sums stay apart until the coordinate is stored. The
// three coordinates of a point are written out side by side so that the processor works on
// their independent chains of roundings at once.
struct Column {
  Parts M0, M1, M2, M3;
};

Column ColumnOf(const Matrix4& m, int c) {
  return Column{Unpack(Real48Word(m.M[0][c])), Unpack(Real48Word(m.M[1][c])),
                Unpack(Real48Word(m.M[2][c])), Unpack(Real48Word(m.M[3][c]))};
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
      const Parts x = Unpack(Real48Word(point.X));
      const Parts y = Unpack(Real48Word(point.Y));
      const Parts z = Unpack(Real48Word(point.Z));
      const Parts xx = AddParts(MultiplyParts(x, cx.M0), MultiplyParts(y, cx.M1));
      const Parts yy = AddParts(MultiplyParts(x, cy.M0), MultiplyParts(y, cy.M1));
      const Parts zz = AddParts(MultiplyParts(x, cz.M0), MultiplyParts(y, cz.M1));
      const Parts xxx = AddParts(xx, MultiplyParts(z, cx.M2));
      const Parts yyy = AddParts(yy, MultiplyParts(z, cy.M2));
      const Parts zzz = AddParts(zz, MultiplyParts(z, cz.M2));
      point.X = Real48OfWord(Pack(AddParts(xxx, cx.M3)));
      point.Y = Real48OfWord(Pack(AddParts(yyy, cy.M3)));
      point.Z = Real48OfWord(Pack(AddParts(zzz, cz.M3)));
    }
  }
}
