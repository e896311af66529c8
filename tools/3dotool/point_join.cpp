/*
 * Merges the points of equal value that corners refer to and drops points no corner uses. Each
 * corner is looked up in a hash table of new points and renumbered in place; the point list and
 * OverRange are then rebuilt in order of first use, unless the numbering came out unchanged.
 */
#include "3dotool/point_join.h"

#include <algorithm>

namespace {

constexpr uint32_t NoPoint = 0xFFFFFFFFu;

// The six bytes of a coordinate as a number, every zero the same.
uint64_t CoordinateKey(const Real48& r) {
  // A zero first byte means zero whatever the other bytes hold; without this, equal zeros would
  // stay separate points.
  if (r.Bytes[0] == 0) {
    return 0;
  }
  uint64_t key = 0;
  for (int i = 5; i >= 0; --i) {
    key = key << 8 | r.Bytes[i];
  }
  return key;
}

bool SameValue(const Point3& a, const Point3& b) {
  return CoordinateKey(a.X) == CoordinateKey(b.X) && CoordinateKey(a.Y) == CoordinateKey(b.Y) &&
         CoordinateKey(a.Z) == CoordinateKey(b.Z);
}

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

uint64_t HashOf(const Point3& p) {
  return Mix(CoordinateKey(p.X) * 0x9E3779B97F4A7C15ULL ^ Mix(CoordinateKey(p.Y)) ^
             Mix(CoordinateKey(p.Z) + 0x632BE59BD9B4E019ULL));
}

}  // namespace

JoinCounts JoinCoincidentPoints(IndexedMesh& mesh) {
  JoinCounts counts;
  counts.Before = mesh.Points.size();
  // Where each old point went, and the first old point of each new one.
  std::vector<uint32_t> moved(mesh.Points.size(), NoPoint);
  std::vector<uint32_t> firsts;
  size_t slots = 16;
  // New points can outnumber neither points nor corners, so the table stays at most half full and
  // probing always meets an empty slot: 100 points and 300 corners give 256 slots. The mask below
  // needs a power of two.
  while (slots < 2 * std::min(mesh.Points.size(), mesh.Corners.size())) {
    slots *= 2;
  }
  std::vector<uint32_t> table(slots, NoPoint);  // new point numbers by hash, open addressing
  for (uint32_t& corner : mesh.Corners) {
    if (moved[corner] == NoPoint) {
      const Point3& p = mesh.Points[corner];
      size_t slot = HashOf(p) & (slots - 1);
      while (table[slot] != NoPoint && !SameValue(mesh.Points[firsts[table[slot]]], p)) {
        slot = (slot + 1) & (slots - 1);
      }
      if (table[slot] == NoPoint) {
        table[slot] = static_cast<uint32_t>(firsts.size());
        firsts.push_back(corner);
      }
      moved[corner] = table[slot];
    }
    corner = moved[corner];
  }
  counts.After = firsts.size();
  // Frees the table before the new point list is allocated.
  std::vector<uint32_t>().swap(table);
  bool same = firsts.size() == mesh.Points.size();
  for (size_t i = 0; same && i < firsts.size(); ++i) {
    same = firsts[i] == i;
  }
  if (same) {
    return counts;
  }
  std::vector<Point3> points(firsts.size());
  std::vector<uint32_t> over;
  for (size_t i = 0; i < firsts.size(); ++i) {
    points[i] = mesh.Points[firsts[i]];
    // The search needs OverRange in ascending order, and the rising i keeps the new list so.
    if (std::binary_search(mesh.OverRange.begin(), mesh.OverRange.end(), firsts[i])) {
      over.push_back(static_cast<uint32_t>(i));
    }
  }
  mesh.Points.swap(points);
  mesh.OverRange.swap(over);
  return counts;
}
