// 3dotool import --fit: placed for the viewer, whole in both projections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/tool_run.h"

namespace {

struct Placement {
  double CentroidX = 0, CentroidY = 0, CentroidZ = 0;
  double MaxAbsX = 0, MaxAbsY = 0, MinZ = HUGE_VAL, MaxZ = -HUGE_VAL;
  double MaxPerspectiveY = 0;  // at the depth a load gives: half the centroid's Z
};

Placement Measure(const Object3D& o) {
  Placement p;
  int n = 0;
  for (int i = 0; i < o.PolygonCount; ++i) {
    for (int j = 0; j < o.Polygons[i].PointCount; ++j) {
      const Point3& q = o.Polygons[i].Points[j];
      const double x = Real48ToDouble(q.X), y = Real48ToDouble(q.Y), z = Real48ToDouble(q.Z);
      p.CentroidX += x;
      p.CentroidY += y;
      p.CentroidZ += z;
      p.MaxAbsX = std::max(p.MaxAbsX, std::fabs(x));
      p.MaxAbsY = std::max(p.MaxAbsY, std::fabs(y));
      p.MinZ = std::min(p.MinZ, z);
      p.MaxZ = std::max(p.MaxZ, z);
      ++n;
    }
  }
  p.CentroidX /= n;
  p.CentroidY /= n;
  p.CentroidZ /= n;
  for (int i = 0; i < o.PolygonCount; ++i) {
    for (int j = 0; j < o.Polygons[i].PointCount; ++j) {
      const Point3& q = o.Polygons[i].Points[j];
      const double f = p.CentroidZ / 2 / Real48ToDouble(q.Z);
      p.MaxPerspectiveY = std::max(p.MaxPerspectiveY, std::fabs(Real48ToDouble(q.Y) * f));
    }
  }
  return p;
}

Placement ImportFitted(const std::string& obj) {
  const std::string dir = MakeTempDir();
  const RunResult run = ImportModel(dir, "in.obj", obj, {"--fit"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  return Measure(ReadObject(dir + "/out.3do"));
}

TEST(ToolFit, CentresAndScalesForTheViewer) {
  // A box far off to the side, tall and deep, given in small units.
  const Placement p = ImportFitted(
      "v 10 20 -3\nv 12 20 -3\nv 12 24 -3\nv 10 24 -3\n"
      "v 10 20 -1\nv 12 20 -1\nv 12 24 -1\nv 10 24 -1\n"
      "f 1 2 3 4\nf 5 6 7 8\nf 1 2 6 5\nf 3 4 8 7\n");
  EXPECT_NEAR(p.CentroidX, 0, 1e-6);
  EXPECT_NEAR(p.CentroidY, 0, 1e-6);
  EXPECT_NEAR(p.MaxAbsY, 120, 1e-6);    // the height decides: 4 units become 240
  EXPECT_NEAR(p.MaxAbsX, 60, 1e-6);     // in proportion
  EXPECT_NEAR(p.CentroidZ, 480, 1e-6);  // four times the largest half-extent
  EXPECT_NEAR(p.MaxZ - p.MinZ, 120, 1e-6);
  // In perspective the nearest points reach between a half and two thirds of that.
  EXPECT_GT(p.MaxPerspectiveY, 60);
  EXPECT_LT(p.MaxPerspectiveY, 80);
}

TEST(ToolFit, WideObjectsAreLimitedByTheWidth) {
  const Placement p = ImportFitted("v -100 0 0\nv 100 0 0\nv 100 1 0\nf 1 2 3\n");
  EXPECT_LE(p.MaxAbsX, 300 + 1e-6);
  EXPECT_GT(p.MaxAbsX, 299);
  EXPECT_LT(p.MaxAbsY, 120);
  EXPECT_GT(p.MinZ, 0);
}

TEST(ToolFit, DegenerateObjectsStayInFrontOfTheEye) {
  // A line along the line of sight, and a single point, as faces of three corners.
  Placement p = ImportFitted("v 3 3 0\nv 3 3 10\nv 3 3 5\nf 1 3 2\n");
  EXPECT_NEAR(p.MaxAbsX, 0, 1e-6);
  EXPECT_NEAR(p.MaxZ - p.MinZ, 240, 1e-6);
  EXPECT_GT(p.MinZ, 0);
  p = ImportFitted("v 3 3 3\nf 1 1 1\n");
  EXPECT_NEAR(p.MaxAbsX, 0, 1e-6);
  EXPECT_NEAR(p.MinZ, 500, 1e-6);
}

}  // namespace
