#include "engine/mesh/row_growth.h"

#include <algorithm>

#include "engine/mesh/merged_polygons.h"

namespace {

// A face's marks: the row that last changed it in the high half, the latest row that read it in
// the low; each row counted from 1, so that 0 is none.
constexpr uint32_t Changer(uint32_t marks) {
  return marks >> 16;
}
constexpr uint32_t Reader(uint32_t marks) {
  return marks & 0xFFFFu;
}

// Words of the boundaries' pool a thread takes at a time.
constexpr size_t RoomTaken = 4096;

bool Stop(RowGrower& g) {
  g.S->OutOfOrder.store(true, std::memory_order_relaxed);
  return false;
}

// Marks the face read by the grower's row: false when a later row changed it, which the pass in
// order would not have done yet.
bool Read(RowGrower& g, uint32_t face) {
  std::atomic<uint32_t>& marks = g.S->Marks[face];
  uint32_t seen = marks.load(std::memory_order_acquire);
  for (;;) {
    if (Changer(seen) > g.Mark) {
      return Stop(g);
    }
    if (Reader(seen) >= g.Mark ||
        marks.compare_exchange_weak(seen, (seen & 0xFFFF0000u) | g.Mark, std::memory_order_acq_rel,
                                    std::memory_order_acquire)) {
      return true;
    }
  }
}

// Marks the face changed by the grower's row: false when a later row read or changed it.
bool Change(RowGrower& g, uint32_t face) {
  std::atomic<uint32_t>& marks = g.S->Marks[face];
  const uint32_t mine = g.Mark << 16 | g.Mark;
  uint32_t seen = marks.load(std::memory_order_acquire);
  while (seen != mine) {
    if (Changer(seen) > g.Mark || Reader(seen) > g.Mark) {
      return Stop(g);
    }
    if (marks.compare_exchange_weak(seen, mine, std::memory_order_acq_rel,
                                    std::memory_order_acquire)) {
      break;
    }
  }
  if (g.ChangedCount == MostChanged) {
    return Stop(g);
  }
  g.Changed[g.ChangedCount++] = face;
  return true;
}

// The end of a growth: whether no later row read or changed what it changed while it grew; the
// marks then hand what it wrote on to the rows that read them next.
bool Finish(RowGrower& g) {
  const uint32_t mine = g.Mark << 16 | g.Mark;
  bool inOrder = true;
  for (size_t i = 0; i < g.ChangedCount; ++i) {
    uint32_t expected = mine;
    inOrder = g.S->Marks[g.Changed[i]].compare_exchange_strong(expected, mine,
                                                               std::memory_order_acq_rel) &&
              inOrder;
  }
  g.ChangedCount = 0;
  return inOrder || Stop(g);
}

// The polygon of the face, each face on the way read; NoRoot when the rows met out of order.
uint32_t Find(RowGrower& g, uint32_t face) {
  for (;;) {
    if (!Read(g, face)) {
      return NoRoot;
    }
    const uint32_t up = LoadShared(g.S->Root[face]);
    if (up == face) {
      return face;
    }
    if (up > face) {  // a polygon is kept under its first face
      Stop(g);
      return NoRoot;
    }
    face = up;
  }
}

// The polygon's boundary (read already) copied into room: its loop, or its face's corners. A
// later row that changed it meanwhile may have left the copy torn, and a torn copy is no loop.
bool BoundaryOf(RowGrower& g, uint32_t polygon, uint32_t* room, Boundary& b) {
  const LoopPool& loops = *g.S->Loops;
  const IndexedMesh& mesh = *g.S->Ground.Mesh;
  const uint32_t before = Changer(g.S->Marks[polygon].load(std::memory_order_acquire));
  if (before > g.Mark) {
    return Stop(g);
  }
  const uint32_t start = LoadShared(loops.Start[polygon]);
  if (start == NoLoop) {
    b = FaceBoundary(mesh, polygon, room);
  } else {
    const size_t count = LoadShared(loops.Size[polygon]);
    if (count < 3 || count > LongestLoop || start < 2 || start + count > loops.Corners.size()) {
      return Stop(g);
    }
    for (size_t i = 0; i < count; ++i) {
      room[i] = LoadShared(loops.Corners[start + i]);
      if (room[i] >= mesh.Corners.size()) {
        return Stop(g);
      }
    }
    b = Boundary{room, count};
  }
  return Changer(g.S->Marks[polygon].load(std::memory_order_acquire)) == before || Stop(g);
}

// Room for a boundary of count corners after its shape's two words: one this thread freed of
// that length, or more of the pool; the place of its first corner, or NoLoop when the pool is
// spent.
uint32_t RoomFor(RowGrower& g, size_t count) {
  std::vector<uint32_t>& freed = g.Freed[count];
  if (!freed.empty()) {
    const uint32_t start = freed.back();
    freed.pop_back();
    return start;
  }
  if (g.RoomAt + 2 + count > g.RoomEnd) {
    const size_t at = g.S->NextRoom.fetch_add(RoomTaken);
    if (at + RoomTaken > g.S->Loops->Corners.size()) {
      return NoLoop;
    }
    g.RoomAt = at;
    g.RoomEnd = at + RoomTaken;
  }
  const size_t start = g.RoomAt + 2;
  g.RoomAt += 2 + count;
  return static_cast<uint32_t>(start);
}

void Free(RowGrower& g, uint32_t face) {
  LoopPool& loops = *g.S->Loops;
  const uint32_t start = LoadShared(loops.Start[face]);
  if (start != NoLoop) {
    g.Freed[LoadShared(loops.Size[face])].push_back(start);
    StoreShared(loops.Start[face], NoLoop);
    StoreShared(loops.Size[face], uint8_t{0});
  }
}

// What SetLoop and DropLoop (merge_loops.h) make of a merge, in the pool shared.
bool Keep(RowGrower& g, uint32_t face, const Joining& joining) {
  LoopPool& loops = *g.S->Loops;
  uint32_t start = LoadShared(loops.Start[face]);
  if (start == NoLoop || LoadShared(loops.Size[face]) < joining.Count) {
    const uint32_t room = RoomFor(g, joining.Count);
    if (room == NoLoop) {
      return Stop(g);
    }
    Free(g, face);
    start = room;
  }
  StoreShared(loops.Corners[start - 2], static_cast<uint32_t>(joining.Shape));
  StoreShared(loops.Corners[start - 1], static_cast<uint32_t>(joining.Shape >> 32));
  for (size_t i = 0; i < joining.Count; ++i) {
    StoreShared(loops.Corners[start + i], joining.Corners[i]);
  }
  StoreShared(loops.Start[face], start);
  StoreShared(loops.Size[face], static_cast<uint8_t>(joining.Count));
  return true;
}

// Merges polygon and other as Merge does (face_merge.cpp): the one kept.
uint32_t Merge(RowGrower& g, uint32_t polygon, uint32_t other, const Joining& joining) {
  const uint32_t keep = std::min(polygon, other);
  const uint32_t gone = std::max(polygon, other);
  if (!Change(g, keep) || !Change(g, gone) || !Keep(g, keep, joining)) {
    return NoRoot;
  }
  Free(g, gone);
  StoreShared(g.S->Root[gone], keep);
  g.Merged = true;
  return keep;
}

// The first neighbour of the polygon (boundary b, plane) that merges into it, as the pass in
// order finds it; Found, None, or Stopped when the rows met out of order.
enum class Try { Found, None, Stopped };

Try FirstMerge(RowGrower& g, uint32_t polygon, const Boundary& b, const Plane& plane,
               uint32_t& other, Joining& joining) {
  const MergeGround& ground = g.S->Ground;
  Try result = Try::None;
  VisitNeighbours(ground, b, [&](uint32_t face, uint32_t, uint32_t shared) {
    other = Find(g, face);
    if (other == NoRoot) {
      result = Try::Stopped;
      return true;
    }
    if (other == polygon) {
      return false;
    }
    uint32_t room[LongestLoop];
    Boundary s;
    if (!BoundaryOf(g, other, room, s)) {
      result = Try::Stopped;
      return true;
    }
    if (CanJoin(ground, b, plane, s, shared, g.Positions.data(), joining)) {
      result = Try::Found;
      return true;
    }
    return false;
  });
  return result;
}

// Grows the face's polygon as the pass in order would (Grow, face_merge.cpp), when it is still
// alone at its turn: false when the rows met out of order.
}  // namespace

bool GrowFaceInRow(RowGrower& g, uint32_t face) {
  if (!Read(g, face)) {
    return false;
  }
  if (LoadShared(g.S->Root[face]) != face) {
    return true;
  }
  uint32_t room[LongestLoop];
  Boundary b;
  if (!BoundaryOf(g, face, room, b)) {
    return false;
  }
  Plane plane = PlaneOfBoundary(g.S->Ground, b, g.Positions.data());
  uint32_t polygon = face;
  for (;;) {
    uint32_t other = NoRoot;
    Joining joining;
    switch (FirstMerge(g, polygon, b, plane, other, joining)) {
      case Try::Stopped:
        return false;
      case Try::None:
        return Finish(g);
      case Try::Found:
        break;
    }
    polygon = Merge(g, polygon, other, joining);
    if (polygon == NoRoot) {
      return false;
    }
    std::copy(joining.Corners, joining.Corners + joining.Count, room);
    b = Boundary{room, joining.Count};
    plane = joining.Joined;
  }
}
