#include "engine/mesh/point_join.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>

#include "engine/mesh/parallel_jobs.h"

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

// Below this many points or corners, a job's start costs more than it saves; on fewer threads,
// dealing the points into shares and finding the first uses costs about what they save.
constexpr size_t SplitFrom = size_t{1} << 16;
constexpr size_t SplitThreads = 4;

// Jobs over [0, count) in runs of whole ranges, run side by side.
void RunRanges(size_t count, const std::function<void(size_t, size_t)>& range) {
  const size_t jobs = 4 * JobThreads();
  RunJobs(jobs, [&](size_t j) { range(count * j / jobs, count * (j + 1) / jobs); });
}

// The same as FirstOfEachValue, side by side: the points are dealt into shares by their hash,
// so that every value lies in one share, and each share keeps a table of its own, small enough
// to stay in the cache, filled in the points' order. The first of each value is the same.
std::vector<uint32_t> FirstOfEachValueSplit(const std::vector<Point3>& points) {
  constexpr size_t shares = 64;
  const size_t runs = 4 * JobThreads();
  std::vector<uint32_t> hash(points.size());
  std::vector<size_t> counts(runs * shares, 0);  // of each run, the points of each share
  RunJobs(runs, [&](size_t r) {
    for (size_t p = points.size() * r / runs; p < points.size() * (r + 1) / runs; ++p) {
      hash[p] = static_cast<uint32_t>(HashOf(points[p]) >> 32);
      ++counts[r * shares + (hash[p] >> 26)];
    }
  });
  // The shares one after another, each in the points' order: of each share, each run's points
  // after those of the runs before it.
  std::vector<size_t> starts(runs * shares + 1, 0);
  for (size_t s = 0, at = 0; s < shares; ++s) {
    for (size_t r = 0; r < runs; ++r) {
      starts[r * shares + s] = at;
      at += counts[r * shares + s];
    }
  }
  std::vector<uint32_t> order(points.size());
  RunJobs(runs, [&](size_t r) {
    size_t* next = &starts[r * shares];
    for (size_t p = points.size() * r / runs; p < points.size() * (r + 1) / runs; ++p) {
      order[next[hash[p] >> 26]++] = static_cast<uint32_t>(p);
    }
  });
  // Each point's hash is its share's alone to read, once: the first of its value takes its place.
  std::vector<uint32_t>& first = hash;
  RunJobs(shares, [&](size_t s) {
    const size_t begin = s == 0 ? 0 : starts[(runs - 1) * shares + s - 1];
    const size_t end = starts[(runs - 1) * shares + s];
    const size_t mask = SlotsFor(end - begin) - 1;
    std::vector<uint32_t> table(mask + 1, NoPoint);
    for (size_t i = begin; i < end; ++i) {
      const uint32_t p = order[i];
      size_t slot = hash[p] & mask;
      while (table[slot] != NoPoint && !SameValue(points[table[slot]], points[p])) {
        slot = (slot + 1) & mask;
      }
      if (table[slot] == NoPoint) {
        table[slot] = p;
      }
      first[p] = table[slot];
    }
  });
  return std::move(first);
}

// The corners renumbered onto the values (same: each point's first of its value), a new number
// when a corner first uses a value; the point of each such first corner, in number order.
std::vector<uint32_t> NumberByFirstUse(std::vector<uint32_t>& corners,
                                       const std::vector<uint32_t>& same) {
  std::vector<uint32_t> firsts;
  firsts.reserve(std::min(same.size(), corners.size()));
  std::vector<uint32_t> number(same.size(), NoPoint);
  for (uint32_t& corner : corners) {
    uint32_t& value = number[same[corner]];
    if (value == NoPoint) {
      value = static_cast<uint32_t>(firsts.size());
      firsts.push_back(corner);
    }
    corner = value;
  }
  return firsts;
}

// The same as NumberByFirstUse, side by side: each value's first corner found as the least
// place of the corners that use it, those first corners counted run by run, and the numbers
// given in their order.
std::vector<uint32_t> NumberByFirstUseSplit(std::vector<uint32_t>& corners,
                                            const std::vector<uint32_t>& same) {
  std::vector<std::atomic<uint32_t>> firstUse(same.size());
  RunRanges(same.size(), [&](size_t begin, size_t end) {
    for (size_t v = begin; v < end; ++v) {
      firstUse[v].store(NoPoint, std::memory_order_relaxed);
    }
  });
  RunRanges(corners.size(), [&](size_t begin, size_t end) {
    for (size_t c = begin; c < end; ++c) {
      std::atomic<uint32_t>& least = firstUse[same[corners[c]]];
      uint32_t now = least.load(std::memory_order_relaxed);
      while (c < now && !least.compare_exchange_weak(now, static_cast<uint32_t>(c),
                                                     std::memory_order_relaxed)) {
      }
    }
  });
  const auto isFirst = [&](size_t c) {
    return firstUse[same[corners[c]]].load(std::memory_order_relaxed) == c;
  };
  const size_t runs = 4 * JobThreads();
  std::vector<size_t> before(runs + 1, 0);  // first corners before each run
  RunJobs(runs, [&](size_t r) {
    size_t count = 0;
    for (size_t c = corners.size() * r / runs; c < corners.size() * (r + 1) / runs; ++c) {
      count += isFirst(c) ? 1 : 0;
    }
    before[r + 1] = count;
  });
  for (size_t r = 0; r < runs; ++r) {
    before[r + 1] += before[r];
  }
  std::vector<uint32_t> firsts(before[runs]);
  std::vector<uint32_t> number(same.size());
  RunJobs(runs, [&](size_t r) {
    size_t next = before[r];
    for (size_t c = corners.size() * r / runs; c < corners.size() * (r + 1) / runs; ++c) {
      if (isFirst(c)) {
        number[same[corners[c]]] = static_cast<uint32_t>(next);
        firsts[next++] = corners[c];
      }
    }
  });
  RunRanges(corners.size(), [&](size_t begin, size_t end) {
    for (size_t c = begin; c < end; ++c) {
      corners[c] = number[same[corners[c]]];
    }
  });
  return firsts;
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
  const bool split =
      JobThreads() >= SplitThreads && mesh.Points.size() + mesh.Corners.size() >= SplitFrom;
  std::vector<uint32_t> same =
      split ? FirstOfEachValueSplit(mesh.Points) : FirstOfEachValue(mesh.Points);
  // Each value takes a new number when a corner first uses it, and keeps the point of that
  // corner.
  const std::vector<uint32_t> firsts =
      split ? NumberByFirstUseSplit(mesh.Corners, same) : NumberByFirstUse(mesh.Corners, same);
  std::vector<uint32_t>().swap(same);
  counts.After = firsts.size();
  bool kept = firsts.size() == mesh.Points.size();
  for (size_t i = 0; kept && i < firsts.size(); ++i) {
    kept = firsts[i] == i;
  }
  if (kept) {
    return counts;
  }
  std::vector<Point3> points(firsts.size());
  const auto gather = [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      points[i] = mesh.Points[firsts[i]];
    }
  };
  if (split) {
    RunRanges(firsts.size(), gather);
  } else {
    gather(0, firsts.size());
  }
  std::vector<uint32_t> over;
  for (size_t i = 0; !mesh.OverRange.empty() && i < firsts.size(); ++i) {
    if (std::binary_search(mesh.OverRange.begin(), mesh.OverRange.end(), firsts[i])) {
      over.push_back(static_cast<uint32_t>(i));
    }
  }
  mesh.Points.swap(points);
  mesh.OverRange.swap(over);
  return counts;
}
