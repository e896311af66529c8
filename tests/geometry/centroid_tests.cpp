#include "geometry/centroid.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"
#include "support/program_fixture.h"

namespace {

class Centroid : public ::testing::Test {
 protected:
  void SetUp() override { TheObject = Object3D{}; }
  void TearDown() override { TheObject = Object3D{}; }
};

TEST_F(Centroid, CubeOfSixFacesIsTheMeanOfItsCorners) {
  // Side 2 from (1, 3, 5): every corner is held by three faces, so the mean is the middle.
  const double x0 = 1, y0 = 3, z0 = 5, x1 = 3, y1 = 5, z1 = 7;
  TheObject.PolygonCount = 6;
  SetPolygon(1, {P3(x0, y0, z0), P3(x1, y0, z0), P3(x1, y1, z0), P3(x0, y1, z0)});
  SetPolygon(2, {P3(x0, y0, z1), P3(x1, y0, z1), P3(x1, y1, z1), P3(x0, y1, z1)});
  SetPolygon(3, {P3(x0, y0, z0), P3(x0, y1, z0), P3(x0, y1, z1), P3(x0, y0, z1)});
  SetPolygon(4, {P3(x1, y0, z0), P3(x1, y1, z0), P3(x1, y1, z1), P3(x1, y0, z1)});
  SetPolygon(5, {P3(x0, y0, z0), P3(x1, y0, z0), P3(x1, y0, z1), P3(x0, y0, z1)});
  SetPolygon(6, {P3(x0, y1, z0), P3(x1, y1, z0), P3(x1, y1, z1), P3(x0, y1, z1)});
  Point3 c;
  ObjectCentroid(c);
  EXPECT_EQ(Real48ToDouble(c.X), 2.0);
  EXPECT_EQ(Real48ToDouble(c.Y), 4.0);
  EXPECT_EQ(Real48ToDouble(c.Z), 6.0);
}

TEST_F(Centroid, EveryStoredPointCountsSoLargerPolygonsWeighMore) {
  TheObject.PolygonCount = 2;
  SetPolygon(1, {P3(0, 0, 0), P3(7, 0, 0), P3(0, 7, 0)});
  SetPolygon(2, {P3(0, 0, 14), P3(0, 0, 14), P3(0, 0, 14), P3(0, 0, 14)});
  TheObject.Polygons[2].PointCount = 5;  // beyond PolygonCount: not counted
  TheObject.Polygons[2].Points[0] = P3(100, 100, 100);
  Point3 c;
  ObjectCentroid(c);
  EXPECT_EQ(Real48ToDouble(c.X), 1.0);  // 7 / 7
  EXPECT_EQ(Real48ToDouble(c.Y), 1.0);
  EXPECT_EQ(Real48ToDouble(c.Z), 8.0);  // 56 / 7
}

TEST_F(Centroid, SumsRunPointByPointInTheSixByteReal) {
  // 2^40 + 1 is a tie that rounds to 2^40, so the sum in stored order is 1 and the mean 0.25;
  // any other order of the sum would give 0 or 0.5.
  const double big = 1099511627776.0;
  TheObject.PolygonCount = 1;
  SetPolygon(1, {P3(big, 0, 0), P3(1, 0, 0), P3(-big, 0, 0), P3(1, 0, 0)});
  Point3 c;
  ObjectCentroid(c);
  EXPECT_EQ(Real48ToDouble(c.X), 0.25);
}

TEST_F(Centroid, NoPointAtAllGivesTheOrigin) {
  Point3 c = P3(5, 5, 5);
  ObjectCentroid(c);
  for (Real48 v : {c.X, c.Y, c.Z}) {
    EXPECT_EQ(HexOf(v), "00 00 00 00 00 00");
  }
  TheObject.PolygonCount = 3;  // polygons without points
  TheObject.Polygons[0].Points[0] = P3(4, 4, 4);
  c = P3(5, 5, 5);
  ObjectCentroid(c);
  for (Real48 v : {c.X, c.Y, c.Z}) {
    EXPECT_EQ(HexOf(v), "00 00 00 00 00 00");
  }
}

}  // namespace
