#include "engine/mesh/point_join.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t NoPoint = 0xFFFFFFFFu;

// The six bytes of a coordinate as a number, every zero the same.
uint64_t CoordinateKey(const Real48& r) {
  if (r.Bytes[0] == 0) {
    return 0;
  }
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // In one load: the two bytes after the six are always zero.
  uint64_t key = 0;
  std::memcpy(&key, &r, sizeof key);
  return key;
#else
  uint64_t key = 0;
  for (int i = 5; i >= 0; --i) {
    key = key << 8 | r.Bytes[i];
  }
  return key;
#endif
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

// The size of a table of twice as many slots as count, a power of two.
size_t SlotsFor(size_t count) {
  size_t slots = 16;
  while (slots < 2 * count) {
    slots *= 2;
  }
  return slots;
}

// Each point's first point of the same value, found through a table of the points by hash in
// their order; the table's slots are fetched a few points ahead, as they lie anywhere in it.
std::vector<uint32_t> FirstOfEachValue(const std::vector<Point3>& points) {
  const size_t slots = SlotsFor(points.size());
  std::vector<uint32_t> first(points.size());
  std::vector<uint32_t> table(slots, NoPoint);
  constexpr size_t ahead = 16;  // a power of two
  size_t home[ahead];           // the slots of the points ahead, by their number modulo ahead
  for (size_t p = 0; p < ahead && p < points.size(); ++p) {
    home[p] = HashOf(points[p]) & (slots - 1);
  }
  for (size_t p = 0; p < points.size(); ++p) {
    size_t slot = home[p % ahead];
    if (p + ahead < points.size()) {
      home[p % ahead] = HashOf(points[p + ahead]) & (slots - 1);
      __builtin_prefetch(&table[home[p % ahead]]);
    }
    while (table[slot] != NoPoint && !SameValue(points[table[slot]], points[p])) {
      slot = (slot + 1) & (slots - 1);
    }
    if (table[slot] == NoPoint) {
      table[slot] = static_cast<uint32_t>(p);
    }
    first[p] = table[slot];
  }
  return first;
}

// A table of twice as many slots as the points it will hold, filled from them.
void Rehash(const IndexedMesh& mesh, PointTable& table, size_t slots) {
  table.Slots.assign(slots, NoPoint);
  for (uint32_t p = 0; p < mesh.Points.size(); ++p) {
    size_t slot = HashOf(mesh.Points[p]) & (slots - 1);
    while (table.Slots[slot] != NoPoint) {
      slot = (slot + 1) & (slots - 1);
    }
    table.Slots[slot] = p;
  }
}

}  // namespace

void ReservePointTable(const IndexedMesh& mesh, PointTable& table, size_t points) {
  if (2 * points > table.Slots.size()) {
    Rehash(mesh, table, std::max<size_t>(64, SlotsFor(points)));
  }
}

uint64_t JoinHash(const Point3& point) {
  return HashOf(point);
}

void PrefetchJoinedCorner(const PointTable& table, uint64_t hash) {
  if (!table.Slots.empty()) {
    __builtin_prefetch(&table.Slots[hash & (table.Slots.size() - 1)]);
  }
}

void AddJoinedCorner(IndexedMesh& mesh, PointTable& table, const Point3& point, bool over) {
  AddJoinedCorner(mesh, table, point, HashOf(point), over);
}

void AddJoinedCorner(IndexedMesh& mesh, PointTable& table, const Point3& point, uint64_t hash,
                     bool over) {
  ++mesh.PointsRead;
  if (2 * (mesh.Points.size() + 1) > table.Slots.size()) {
    Rehash(mesh, table, std::max<size_t>(64, 2 * table.Slots.size()));
  }
  const size_t mask = table.Slots.size() - 1;
  size_t slot = hash & mask;
  while (table.Slots[slot] != NoPoint && !SameValue(mesh.Points[table.Slots[slot]], point)) {
    slot = (slot + 1) & mask;
  }
  if (table.Slots[slot] == NoPoint) {
    table.Slots[slot] = static_cast<uint32_t>(mesh.Points.size());
    if (over) {
      mesh.OverRange.push_back(static_cast<uint32_t>(mesh.Points.size()));
    }
    mesh.Points.push_back(point);
  }
  mesh.Corners.push_back(table.Slots[slot]);
}

JoinCounts JoinCoincidentPoints(IndexedMesh& mesh) {
  JoinCounts counts;
  counts.Before = std::max(mesh.Points.size(), mesh.PointsRead);
  mesh.PointsRead = 0;
  std::vector<uint32_t> same = FirstOfEachValue(mesh.Points);
  // Each value takes a new number when a corner first uses it, and keeps the point of that
  // corner.
  std::vector<uint32_t> firsts;
  firsts.reserve(std::min(mesh.Points.size(), mesh.Corners.size()));
  std::vector<uint32_t> number(mesh.Points.size(), NoPoint);
  for (uint32_t& corner : mesh.Corners) {
    uint32_t& value = number[same[corner]];
    if (value == NoPoint) {
      value = static_cast<uint32_t>(firsts.size());
      firsts.push_back(corner);
    }
    corner = value;
  }
  std::vector<uint32_t>().swap(same);
  std::vector<uint32_t>().swap(number);
  counts.After = firsts.size();
  bool kept = firsts.size() == mesh.Points.size();
  for (size_t i = 0; kept && i < firsts.size(); ++i) {
    kept = firsts[i] == i;
  }
  if (kept) {
    return counts;
  }
  std::vector<Point3> points(firsts.size());
  std::vector<uint32_t> over;
  for (size_t i = 0; i < firsts.size(); ++i) {
    points[i] = mesh.Points[firsts[i]];
    if (std::binary_search(mesh.OverRange.begin(), mesh.OverRange.end(), firsts[i])) {
      over.push_back(static_cast<uint32_t>(i));
    }
  }
  mesh.Points.swap(points);
  mesh.OverRange.swap(over);
  return counts;
}
