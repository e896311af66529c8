// The plane and the convex shape of a loop of points, for fitting a model into polygons. Every
// test is within a tolerance, a distance: a point within it of a plane lies in the plane, and a
// corner within it of the line through its neighbours lies on that line.
//
// Each test comes in two forms: over a loop of point numbers, and over the loop's positions
// already converted, for callers that test the same points many times. Both compute alike, to
// the last bit.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/object3d.h"

struct Vec3 {
  double X = 0, Y = 0, Z = 0;
};

inline Vec3 VectorOf(const Point3& p) {
  return Vec3{Real48ToDouble(p.X), Real48ToDouble(p.Y), Real48ToDouble(p.Z)};
}
inline Vec3 Minus(const Vec3& a, const Vec3& b) {
  return Vec3{a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline double Dot(const Vec3& a, const Vec3& b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return Vec3{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline double Length(const Vec3& v) {
  return std::sqrt(Dot(v, v));
}

struct Plane {
  Vec3 Normal;         // of length 1, the side from which the loop turns counter-clockwise
  double Offset = 0;   // Dot(Normal, p) of the points p in the plane
  bool Valid = false;  // false for a loop without area, which has no plane
};

// The plane that best fits the loop (Newell's normal through its mean point).
Plane PlaneOfLoop(const std::vector<Point3>& points, const uint32_t* loop, size_t count);
Plane PlaneOfPositions(const Vec3* positions, size_t count);

// Whether the loop has a plane that faces the way of plane (the dot product of their normals
// positive), as PlaneOfPositions would tell, mostly without making its normal of length 1.
bool FacesLike(const Plane& plane, const Vec3* positions, size_t count);

inline double DistanceFromPlane(const Plane& plane, const Vec3& p) {
  double d = Dot(plane.Normal, p) - plane.Offset;
  return d < 0 ? -d : d;
}

// Whether every point of the loop lies within tolerance of the plane.
bool LoopInPlane(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance);
bool PositionsInPlane(const Vec3* positions, size_t count, const Plane& plane, double tolerance);

// The corners of a flat loop that make its shape, those lying on the line through their
// neighbours left out, in the loop's order. False when the loop is not convex seen from the
// plane's normal (a corner turns the other way by more than the tolerance, the loop winds round
// more than once, or fewer than three corners are left).
bool ConvexShape(const std::vector<Point3>& points, const uint32_t* loop, size_t count,
                 const Plane& plane, double tolerance, std::vector<uint32_t>& shape);
// The same over positions: the places (0 to count - 1) of the corners kept go to kept, which
// has room for count; their number, 0 when the loop is not convex.
size_t ConvexCorners(const Vec3* positions, size_t count, const Plane& plane, double tolerance,
                     uint32_t* kept);

// The length of the diagonal of the box around the points (of a mesh whose faces use every one,
// as they do once its points are joined).
double ModelSize(const std::vector<Point3>& points);
