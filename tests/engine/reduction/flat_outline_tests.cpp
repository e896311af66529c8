// The polygon that stands for a region: the convex outline of its points in its plane.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reduction/flat_outline.h"

namespace {

// 20 points round a circle above and below the plane z = 2, and some inside: the outline lies
// in the plane, has at most 11 corners, turns counter-clockwise seen from the normal's side,
// and keeps most of the ring of points (cutting corners down to 11 loses under a tenth).
TEST(FlatOutline, IsTheConvexHullInThePlaneCutDownToTheCornersAllowed) {
  std::vector<Vec3> points;
  for (int i = 0; i < 20; ++i) {
    const double angle = 2 * M_PI * i / 20;
    points.push_back(Vec3{std::cos(angle), std::sin(angle), i % 2 ? 2.5 : 1.5});
    points.push_back(Vec3{0.5 * std::cos(angle), 0.5 * std::sin(angle), 2});
  }
  for (const Vec3& normal : {Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
    const FlatOutline outline = ConvexOutline(points, normal, Vec3{0, 0, 2}, 11);
    ASSERT_EQ(outline.Corners.size(), 11u);
    double twice = 0;
    for (size_t i = 0; i < outline.Corners.size(); ++i) {
      const Vec3& a = outline.Corners[i];
      const Vec3& b = outline.Corners[(i + 1) % outline.Corners.size()];
      EXPECT_DOUBLE_EQ(a.Z, 2);
      twice += a.X * b.Y - a.Y * b.X;
    }
    EXPECT_NEAR(outline.Area, std::fabs(twice) / 2, 1e-9);
    EXPECT_GT(normal.Z * twice, 0) << "counter-clockwise seen from the normal's side";
    EXPECT_GT(outline.Area, 0.9 * 0.5 * 20 * std::sin(2 * M_PI / 20));
    EXPECT_LT(outline.Area, M_PI);
  }
}

// Points that span no area in the plane give no outline.
TEST(FlatOutline, PointsOnALineGiveNone) {
  const std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0.5}, {2, 0, -1}, {3, 0, 0}};
  const FlatOutline outline = ConvexOutline(line, Vec3{0, 0, 1}, Vec3{0, 0, 0}, 11);
  EXPECT_TRUE(outline.Corners.empty());
  EXPECT_EQ(outline.Area, 0);
}

}  // namespace
