#include "engine/mesh/merge_loops.h"

#include <algorithm>

namespace {

// Whether the loop of points goes from a to b along one of its edges.
bool LoopHasEdge(const uint32_t* loop, size_t count, uint32_t a, uint32_t b) {
  for (size_t i = 0; i < count; ++i) {
    if (loop[i] == a && loop[i + 1 == count ? 0 : i + 1] == b) {
      return true;
    }
  }
  return false;
}

// Moves the boundaries still held to the front, once as many corners lie unused behind them as
// are used: each boundary replaced leaves its old run behind. They move in place, in the order
// they lie, so that the pool never needs a second copy of itself.
void Compact(LoopPool& pool) {
  if (pool.Corners.size() < 2 * pool.Used + 4096) {
    return;
  }
  std::vector<uint32_t> held;
  for (uint32_t face = 0; face < pool.Start.size(); ++face) {
    if (pool.Start[face] != NoLoop) {
      held.push_back(face);
    }
  }
  std::sort(held.begin(), held.end(),
            [&pool](uint32_t a, uint32_t b) { return pool.Start[a] < pool.Start[b]; });
  size_t end = 0;
  for (const uint32_t face : held) {
    const uint32_t start = pool.Start[face];
    if (start - 2 != end) {  // never later than where it lies
      std::copy(pool.Corners.begin() + start - 2, pool.Corners.begin() + start + pool.Size[face],
                pool.Corners.begin() + static_cast<long>(end));
    }
    end += 2 + pool.Size[face];
    pool.Start[face] = static_cast<uint32_t>(end - pool.Size[face]);
  }
  pool.Corners.resize(end);
}

}  // namespace

LoopPool LoopPoolFor(size_t faces) {
  LoopPool pool;
  pool.Start.assign(faces, NoLoop);
  pool.Size.assign(faces, 0);
  // Room for a polygon of two triangles in the place of every other face, which only the
  // polygons made touch.
  pool.Corners.reserve(4 * faces);
  return pool;
}

void SetLoop(LoopPool& pool, uint32_t face, const uint32_t* corners, size_t count, uint64_t shape) {
  if (pool.Start[face] == NoLoop || pool.Size[face] < count) {
    DropLoop(pool, face);
    Compact(pool);
    pool.Corners.resize(pool.Corners.size() + 2 + count);
    pool.Start[face] = static_cast<uint32_t>(pool.Corners.size() - count);
    pool.Used += 2 + count;
  } else {
    // In the place of the one it replaces, which is as long at least.
    pool.Used -= pool.Size[face] - count;
  }
  pool.Size[face] = static_cast<uint8_t>(count);
  uint32_t* words = pool.Corners.data() + pool.Start[face] - 2;
  words[0] = static_cast<uint32_t>(shape);
  words[1] = static_cast<uint32_t>(shape >> 32);
  std::copy(corners, corners + count, words + 2);
}

void DropLoop(LoopPool& pool, uint32_t face) {
  if (pool.Start[face] != NoLoop) {
    pool.Used -= 2 + pool.Size[face];
    pool.Start[face] = NoLoop;
    pool.Size[face] = 0;
  }
}

size_t JoinLoops(const uint32_t* pointOf, const uint32_t* r, size_t nr, const uint32_t* s,
                 size_t ns, uint32_t* work) {
  uint32_t rp[LongestLoop];
  uint32_t sp[LongestLoop];
  for (size_t i = 0; i < nr; ++i) {
    rp[i] = pointOf[r[i]];
  }
  for (size_t i = 0; i < ns; ++i) {
    sp[i] = pointOf[s[i]];
  }
  // Edge i of r is shared when s goes along it the other way; the shared run starts at the
  // shared edge after one that is not.
  bool here[LongestLoop];
  for (size_t i = 0; i < nr; ++i) {
    here[i] = LoopHasEdge(sp, ns, rp[i + 1 == nr ? 0 : i + 1], rp[i]);
  }
  size_t shared = 0;
  size_t first = nr;
  for (size_t i = 0; i < nr; ++i) {
    shared += here[i] ? 1 : 0;
    if (here[i] && !here[i == 0 ? nr - 1 : i - 1]) {
      first = first == nr ? i : nr + 1;  // a second run marks the join as impossible
    }
  }
  if (shared == 0 || first >= nr || shared >= nr || shared >= ns ||
      nr + ns - 2 * shared > LongestLoop) {
    return 0;
  }
  // r from the end of the shared run round to its start, then s from there back to the end.
  uint32_t points[LongestLoop];  // of the joined loop's corners, compared below
  size_t count = 0;
  for (size_t k = 0, i = (first + shared) % nr; k < nr - shared; ++k, i = i + 1 == nr ? 0 : i + 1) {
    points[count] = rp[i];
    work[count++] = r[i];
  }
  size_t at = 0;
  while (sp[at] != rp[first]) {
    ++at;
  }
  for (size_t k = 0, i = at; k < ns - shared; ++k, i = i + 1 == ns ? 0 : i + 1) {
    points[count] = sp[i];
    work[count++] = s[i];
  }
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      if (points[i] == points[j]) {
        return 0;
      }
    }
  }
  return count;
}
