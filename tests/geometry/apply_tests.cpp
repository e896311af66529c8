/*
 * Checks how ApplyCurrentMatrix moves the points of the global TheObject by the global
 * CurrentMatrix. The tests fill the object, set or compose a matrix, apply it, and compare either
 * single coordinates or the whole encoded record. The Compose functions build on what
 * CurrentMatrix already holds, so the tests count on finding the identity there.
 */
#include "geometry/apply.h"

#include <gtest/gtest.h>

#include "geometry/compose.h"
#include "geometry/depth_order.h"
#include "geometry_test_util.h"
#include "model/object_codec.h"

namespace {

// Comparing the encoded file bytes also shows differences that comparing values would hide, such
// as stray bits in a zero.
std::vector<uint8_t> BytesOf(const Object3D& object) {
  std::vector<uint8_t> bytes(ObjectFileSize);
  EncodeObject(object, bytes.data());
  return bytes;
}

// X tells the polygon and Y the point, both from 1, so Polygons[1].Points[3] starts with X = 2 and
// Y = 4. Points past the counts are filled too, so that an unwanted move shows.
Object3D TwoPolygons() {
  Object3D object;
  object.PolygonCount = 2;
  object.Polygons[0].PointCount = 3;
  object.Polygons[1].PointCount = 4;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < MaxPoints; ++j) {
      object.Polygons[i].Points[j] = P3(i + 1, j + 1, 0.1 * j);
    }
  }
  object.Polygons[2].Points[0] = P3(9, 9, 9);  // polygon 3 is beyond the count
  return object;
}

class Apply : public ::testing::Test {
 protected:
  // Puts the shared globals back, or the next test would compose onto this one's matrix.
  void TearDown() override {
    CurrentMatrix = IdentityMatrix;
    TheObject = Object3D{};
  }
};

TEST_F(Apply, IdentityKeepsEveryCoordinateAndStillClearsDepthSorted) {
  TheObject = TwoPolygons();
  TheObject.Polygons[0].Points[1].Y = R48Hex("00 77 00 00 00 80");  // a stray-bit zero
  const std::vector<uint8_t> before = BytesOf(TheObject);
  CurrentMatrix = IdentityMatrix;
  DepthSorted = true;
  ApplyCurrentMatrix();
  EXPECT_FALSE(DepthSorted);
  std::vector<uint8_t> after = BytesOf(TheObject);
  // Only the stray-bit zero becomes a plain zero: it went through arithmetic.
  const int strayOffset = 4 + 18 * 1 + 6;
  // The offset is 4 + 18 + 6 = 28: past the four bytes before the points, the first 18-byte point
  // and the second point's X. Restoring these six bytes lets the comparison below demand that all
  // others are unchanged.
  for (int k = 0; k < 6; ++k) {
    after[strayOffset + k] = before[strayOffset + k];
  }
  EXPECT_EQ(after, before);
}

TEST_F(Apply, OnlyPointsWithinTheCountsMove) {
  TheObject = TwoPolygons();
  const Object3D before = TheObject;
  ComposeTranslation(R(10), Real48{}, Real48{});
  ApplyCurrentMatrix();
  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[0].Points[2].X), 11.0);
  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[1].Points[3].X), 12.0);
  // With a count of 3, index 3 is the first point outside it; these checks sit right at the edge
  // of each count.
  EXPECT_EQ(HexOf(TheObject.Polygons[0].Points[3].X), HexOf(before.Polygons[0].Points[3].X));
  EXPECT_EQ(HexOf(TheObject.Polygons[1].Points[4].X), HexOf(before.Polygons[1].Points[4].X));
  EXPECT_EQ(HexOf(TheObject.Polygons[2].Points[0].X), HexOf(before.Polygons[2].Points[0].X));
  // CurrentMatrix is left as it was.
  EXPECT_EQ(Real48ToDouble(CurrentMatrix.M[3][0]), 10.0);
}

TEST_F(Apply, EmptyObjectOnlyClearsDepthSorted) {
  TheObject = TwoPolygons();
  TheObject.PolygonCount = 0;
  const std::vector<uint8_t> before = BytesOf(TheObject);
  ComposeScaling(R(3), R(3), R(3));
  DepthSorted = true;
  ApplyCurrentMatrix();
  EXPECT_FALSE(DepthSorted);
  EXPECT_EQ(BytesOf(TheObject), before);
}

TEST_F(Apply, WIsDroppedNotDividedBy) {
  // For (1, 2, 3) these elements make W = 1 * 5 + 2 = 7, so a division by W would turn X into 1/7.
  CurrentMatrix.M[3][3] = R(2);
  CurrentMatrix.M[0][3] = R(5);
  Point3 p = Moved(1, 2, 3);
  EXPECT_EQ(Real48ToDouble(p.X), 1.0);
  EXPECT_EQ(Real48ToDouble(p.Y), 2.0);
  EXPECT_EQ(Real48ToDouble(p.Z), 3.0);
}

// Counts read from a file may exceed the record; no loop goes past it.
TEST_F(Apply, OversizedCountsStayWithinTheRecord) {
  TheObject = TwoPolygons();
  TheObject.PolygonCount = 65535;
  for (Polygon& polygon : TheObject.Polygons) {
    polygon.PointCount = 65535;
  }
  ComposeTranslation(R(1), Real48{}, Real48{});
  ApplyCurrentMatrix();
  // This point was left at zero, so 0 + 1 = 1 shows that the loops reach the thirtieth polygon.
  // Polygon 3 now lies within the count, and its 9 becomes 10.
  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[29].Points[10].X), 1.0);
  EXPECT_EQ(Real48ToDouble(TheObject.Polygons[2].Points[0].X), 10.0);
}

}  // namespace
