#include "engine/reduction/triangle_simplify.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/mesh/polygon_shape.h"
#include "engine/outside/outside_libraries.h"

Triangles TrianglesOf(const IndexedMesh& mesh) {
  Triangles t;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const size_t begin = FaceBegin(mesh, f);
    for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
      t.Corners.insert(t.Corners.end(),
                       {mesh.Corners[begin], mesh.Corners[c], mesh.Corners[c + 1]});
    }
  }
  t.Positions.reserve(3 * mesh.Points.size());
  for (const Point3& p : mesh.Points) {
    const Vec3 v = VectorOf(p);
    t.Positions.insert(t.Positions.end(),
                       {static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z)});
  }
  return t;
}

std::vector<uint32_t> Simplify(const std::vector<uint32_t>& from, const Triangles& t, size_t target,
                               bool sloppy) {
  if (3 * target > from.size()) {
    return from;  // already no more than the target, which the simplifier must not be given
  }
  std::vector<uint32_t> result(from.size());
  const size_t points = t.Positions.size() / 3;
  const size_t count = OutsideLibrariesInUse().Simplify(
      from.data(), from.size(), t.Positions.data(), points, 3 * target, sloppy, result.data());
  result.resize(count > 3 * target ? 0 : count);
  return result;
}

std::vector<uint32_t> Simplify(const Triangles& t, const std::vector<uint32_t>& from,
                               size_t target) {
  std::vector<uint32_t> cut = Simplify(from, t, target, false);
  return cut.empty() ? Simplify(from, t, target, true) : cut;
}

OwnPoints OwnPointsOf(const Triangles& t, const std::vector<uint32_t>& corners,
                      const std::vector<uint32_t>& also) {
  OwnPoints own;
  own.Original = corners;
  own.Original.insert(own.Original.end(), also.begin(), also.end());
  std::sort(own.Original.begin(), own.Original.end());
  own.Original.erase(std::unique(own.Original.begin(), own.Original.end()), own.Original.end());
  for (uint32_t c : corners) {
    own.Shape.Corners.push_back(static_cast<uint32_t>(
        std::lower_bound(own.Original.begin(), own.Original.end(), c) - own.Original.begin()));
  }
  for (uint32_t p : own.Original) {
    own.Shape.Positions.insert(own.Shape.Positions.end(), t.Positions.begin() + 3 * p,
                               t.Positions.begin() + 3 * p + 3);
  }
  return own;
}

std::vector<uint32_t> InModel(const OwnPoints& own, std::vector<uint32_t> corners) {
  for (uint32_t& c : corners) {
    c = own.Original[c];
  }
  return corners;
}

namespace {

// A position as a key: its coordinates' bits, a zero of either sign as the same.
using PositionKey = std::array<uint32_t, 3>;

PositionKey KeyOf(const float* position) {
  PositionKey key;
  for (int i = 0; i < 3; ++i) {
    const float coordinate = position[i] + 0.0f;
    std::memcpy(&key[i], &coordinate, sizeof coordinate);
  }
  return key;
}

size_t SieveBit(const PositionKey& key) {
  return ((key[0] * 0x9E3779B1u) ^ (key[1] * 0x85EBCA77u) ^ (key[2] * 0xC2B2AE3Du)) >> 16;
}

// Of the points the corners do not use, those the simplifier's result over all the points
// depends on: the first at each side of the box of all the points, which it scales every point
// by, and each at the very place of a point used, which it takes for one point with it.
std::vector<uint32_t> Bystanders(const Triangles& t, const std::vector<uint32_t>& corners) {
  const size_t points = t.Positions.size() / 3;
  std::vector<uint32_t> found;
  for (int axis = 0; axis < 3 && points > 0; ++axis) {
    uint32_t low = 0;
    uint32_t high = 0;
    for (uint32_t p = 1; p < points; ++p) {
      low = t.Positions[3 * p + axis] < t.Positions[3 * low + axis] ? p : low;
      high = t.Positions[3 * p + axis] > t.Positions[3 * high + axis] ? p : high;
    }
    found.insert(found.end(), {low, high});
  }
  std::vector<PositionKey> used;
  std::vector<bool> sieve(size_t{1} << 16, false);  // the keys used, a bit each, some shared
  for (uint32_t c : corners) {
    used.push_back(KeyOf(&t.Positions[3 * c]));
    sieve[SieveBit(used.back())] = true;
  }
  std::sort(used.begin(), used.end());
  for (uint32_t p = 0; p < points; ++p) {
    const PositionKey key = KeyOf(&t.Positions[3 * p]);
    if (sieve[SieveBit(key)] && std::binary_search(used.begin(), used.end(), key)) {
      found.push_back(p);
    }
  }
  return found;
}

}  // namespace

// The simplifier makes room for every point it is given at each of its passes, and what it
// makes of the points used depends on no others but the bystanders.
std::vector<uint32_t> SimplifyPart(const Triangles& t, const std::vector<uint32_t>& from,
                                   size_t target) {
  const OwnPoints own = OwnPointsOf(t, from, Bystanders(t, from));
  const std::vector<uint32_t> cut =
      InModel(own, Simplify(own.Shape.Corners, own.Shape, target, false));
  return cut.empty() ? Simplify(from, t, target, true) : cut;
}
