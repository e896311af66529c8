// One face's growth in the first pass over a mesh's rows (row_pass.h), as the pass in order
// grows it, marking what it reads and changes to show whether the rows met in their order.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mesh/merge_loops.h"
#include "engine/mesh/merge_tries.h"

// The words the rows' threads share are each read and written whole, as they stand.
template <typename T>
T LoadShared(const T& at) {
  return __atomic_load_n(&at, __ATOMIC_RELAXED);
}
template <typename T>
void StoreShared(T& at, T value) {
  __atomic_store_n(&at, value, __ATOMIC_RELAXED);
}

// What the rows' threads grow in: the mesh, its polygons (root and loops, whose pool is sized to
// its room for the pass), each face's marks, the pool's first word no thread has taken, and
// whether the rows met out of order.
struct RowsShared {
  MergeGround Ground;
  uint32_t* Root = nullptr;
  LoopPool* Loops = nullptr;
  std::unique_ptr<std::atomic<uint32_t>[]> Marks;
  std::atomic<size_t> NextRoom{0};
  std::atomic<bool> OutOfOrder{false};
};

// The faces one growth changes at most; a growth of more ends the pass in rows.
constexpr size_t MostChanged = 256;

// One thread's part: the mark of the row it grows (the row's number plus one), the faces the
// growth under way has changed, the room of the pool it writes boundaries into and the rooms it
// freed, by their length, and whether it merged any.
struct RowGrower {
  RowsShared* S = nullptr;
  uint32_t Mark = 0;
  uint32_t Changed[MostChanged];
  size_t ChangedCount = 0;
  size_t RoomAt = 0;
  size_t RoomEnd = 0;
  std::vector<uint32_t> Freed[LongestLoop + 1];
  std::vector<Vec3> Positions = std::vector<Vec3>(LongestLoop);
  bool Merged = false;
};

// Grows the face's polygon, when the face is still alone at its turn, as the pass in order would
// (Grow, face_merge.cpp): false when the rows met out of order, which it marks in S.
bool GrowFaceInRow(RowGrower& g, uint32_t face);
