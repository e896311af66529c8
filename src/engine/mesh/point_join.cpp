#include "engine/mesh/point_join.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include "platform/pc/memory_pages.h"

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

// The table of the points by hash that joining after reading fills, a word a slot: a point's
// number plus one (0 in an empty slot) in the bits that the points' numbers take, and above
// them the top bits of its hash, so that a probe passes most points of other values without
// fetching them, as they lie anywhere in memory.
struct ValueTable {
  std::vector<uint32_t>& Slots;
  uint32_t NumberBits;  // the mask of a slot's number
};

uint32_t HashBits(const ValueTable& table, uint64_t hash) {
  return static_cast<uint32_t>(hash >> 32) & ~table.NumberBits;
}

// The point of the table whose value is the point's, or NoPoint; slot is where the search
// ended, the point's or the empty one after the last it passed.
uint32_t FindValue(const std::vector<Point3>& points, const ValueTable& table, const Point3& point,
                   uint64_t hash, size_t& slot) {
  const size_t mask = table.Slots.size() - 1;
  const uint32_t bits = HashBits(table, hash);
  for (slot = hash & mask; table.Slots[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t entry = table.Slots[slot];
    if ((entry & ~table.NumberBits) == bits &&
        SameValue(points[(entry & table.NumberBits) - 1], point)) {
      return (entry & table.NumberBits) - 1;
    }
  }
  return NoPoint;
}

// Each point's first point of the same value, found through a table (in room, which the caller
// may use again) of the points by hash in their order; empty when every point is the first of
// its value, as in most models. The table's slots are fetched a few points ahead.
std::vector<uint32_t> FirstOfEachValue(const std::vector<Point3>& points,
                                       std::vector<uint32_t>& room) {
  std::vector<uint32_t> first;
  ResizeOnReadyMemory(room, SlotsFor(points.size()));
  uint32_t numbers = 0;
  while (numbers < points.size()) {
    numbers = numbers << 1 | 1;
  }
  const ValueTable table{room, numbers};
  const size_t mask = room.size() - 1;
  constexpr size_t ahead = 16;  // a power of two
  uint64_t hashes[ahead];       // of the points ahead, by their number modulo ahead
  for (size_t p = 0; p < ahead && p < points.size(); ++p) {
    hashes[p] = HashOf(points[p]);
  }
  for (size_t p = 0; p < points.size(); ++p) {
    const uint64_t hash = hashes[p % ahead];
    if (p + ahead < points.size()) {
      hashes[p % ahead] = HashOf(points[p + ahead]);
      __builtin_prefetch(&room[hashes[p % ahead] & mask]);
    }
    size_t slot = 0;
    const uint32_t found = FindValue(points, table, points[p], hash, slot);
    if (found == NoPoint) {
      room[slot] = HashBits(table, hash) | static_cast<uint32_t>(p + 1);
    } else if (first.empty()) {
      first.resize(points.size());
      std::iota(first.begin(), first.begin() + static_cast<long>(p), 0u);
    }
    if (!first.empty()) {
      first[p] = found == NoPoint ? static_cast<uint32_t>(p) : found;
    }
  }
  return first;
}

// Numbers the points of distinct values in the order the corners first use them, each corner
// renumbered: number gives each point's new number (NoPoint for one unused). The points used.
size_t NumberInFirstUse(std::vector<uint32_t>& corners, std::vector<uint32_t>& number) {
  uint32_t used = 0;
  for (uint32_t& corner : corners) {
    uint32_t& value = number[corner];
    if (value == NoPoint) {
      value = used++;
    }
    corner = value;
  }
  return used;
}

// The points, every one used and of its own value, moved to their new numbers (number, which
// is used up): in their own room, unless so many move that following each round to its place,
// a fetch at a time, would cost more than copying them all.
void MovePoints(IndexedMesh& mesh, std::vector<uint32_t>& number) {
  for (uint32_t& point : mesh.OverRange) {
    point = number[point];
  }
  std::sort(mesh.OverRange.begin(), mesh.OverRange.end());
  std::vector<Point3>& points = mesh.Points;
  size_t moved = 0;
  for (size_t p = 0; p < points.size(); ++p) {
    moved += number[p] != p ? 1 : 0;
  }
  if (moved > points.size() / 2) {
    std::vector<Point3> placed;
    ResizeOnReadyMemory(placed, points.size());
    for (size_t p = 0; p < points.size(); ++p) {
      placed[number[p]] = points[p];
    }
    points.swap(placed);
    return;
  }
  for (size_t p = 0; p < points.size(); ++p) {
    while (number[p] != p) {
      const uint32_t to = number[p];
      std::swap(points[p], points[to]);
      std::swap(number[p], number[to]);
    }
  }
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
  std::vector<uint32_t> number;  // the table's room, then each point's new number
  const std::vector<uint32_t> same = FirstOfEachValue(mesh.Points, number);
  number.assign(mesh.Points.size(), NoPoint);
  std::vector<uint32_t> firsts;
  if (same.empty()) {
    counts.After = NumberInFirstUse(mesh.Corners, number);
    if (counts.After == mesh.Points.size()) {
      MovePoints(mesh, number);
      return counts;
    }
    firsts.resize(counts.After);
    for (size_t p = 0; p < mesh.Points.size(); ++p) {
      if (number[p] != NoPoint) {
        firsts[number[p]] = static_cast<uint32_t>(p);
      }
    }
  } else {
    // Each value takes a new number when a corner first uses it, and keeps the point of that
    // corner.
    firsts.reserve(std::min(mesh.Points.size(), mesh.Corners.size()));
    for (uint32_t& corner : mesh.Corners) {
      uint32_t& value = number[same[corner]];
      if (value == NoPoint) {
        value = static_cast<uint32_t>(firsts.size());
        firsts.push_back(corner);
      }
      corner = value;
    }
  }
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
