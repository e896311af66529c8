#include "engine/mesh/face_merge.h"

#include <algorithm>
#include <cstring>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/face_rows.h"
#include "engine/mesh/growth_ahead.h"
#include "engine/mesh/lone_growth.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/merge_tries.h"
#include "engine/mesh/merged_polygons.h"
#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"
#include "engine/mesh/row_pass.h"
#include "platform/pc/memory_pages.h"

namespace {

// The faces or points one thread takes at a time in the work done side by side: a mesh of no
// more does it all on the calling thread.
constexpr size_t ARun = 16384;

// A mesh of fewer faces is not grown in rows side by side unless asked, nor on more threads
// than this: more rows at once than that wait on one another more than they grow.
constexpr size_t ManyFacesForRows = 65536;
constexpr size_t MostRowThreads = 16;

// The flags of a polygon in a pass after the first.
constexpr uint8_t Promising = 1;
constexpr uint8_t Touched = 2;

// Everything a merge works with: the points converted once, since each is tested many times;
// the neighbours of every face looked up, not searched for; and the boundaries of the polygons
// made so far in one pool, where a polygon of one face has none but its face's corners.
struct Merging {
  const IndexedMesh* Mesh = nullptr;
  double Tolerance = 0;
  std::vector<uint32_t> Root;  // of each face: the first face of its polygon (union-find), or
                               // NoRoot for a face that takes no part
  EdgeOpposites Opposites;
  const Vec3* Positions = nullptr;  // of each point
  LoopPool Loops;
  // Of each polygon, in a pass after the first: whether its neighbours were found, before the
  // pass, to give it a merge (Promising), and whether it has merged since the pass began
  // (Touched).
  std::vector<uint8_t> Pass;
  bool AnyTouched = false;
  MergeFlags* Flags = nullptr;  // in the first pass, for the growths worked out ahead
};

MergeGround GroundOf(const Merging& m) {
  return MergeGround{m.Mesh, m.Positions, &m.Opposites, m.Tolerance};
}

// The boundary of a polygon: its merged loop, or its face's corners written into room.
Boundary BoundaryOf(const Merging& m, uint32_t polygon, uint32_t* room) {
  if (HasLoop(m.Loops, polygon)) {
    return Boundary{LoopCorners(m.Loops, polygon), m.Loops.Size[polygon]};
  }
  return FaceBoundary(*m.Mesh, polygon, room);
}

// Whether the face can take part: three corners or more, none twice.
bool Mergeable(const IndexedMesh& mesh, size_t face) {
  const size_t begin = FaceBegin(mesh, face);
  const size_t end = mesh.FaceEnds[face];
  if (end - begin < 3 || end - begin > LongestLoop) {
    return false;
  }
  for (size_t i = begin; i < end; ++i) {
    for (size_t j = i + 1; j < end; ++j) {
      if (mesh.Corners[i] == mesh.Corners[j]) {
        return false;
      }
    }
  }
  return true;
}

uint32_t Find(std::vector<uint32_t>& root, uint32_t face) {
  uint32_t top = face;
  while (root[top] != top) {
    top = root[top];
  }
  while (root[face] != top) {
    const uint32_t next = root[face];
    root[face] = top;
    face = next;
  }
  return top;
}

// The same, changing nothing, for looking ahead side by side.
uint32_t FindOnly(const std::vector<uint32_t>& root, uint32_t face) {
  while (root[face] != face) {
    face = root[face];
  }
  return face;
}

// What the polygon's lone growth (lone_growth.h) says of its next merge while the pass follows
// it: that merge (Next), or when there is none, that no neighbour alone merges.
struct Foresight {
  bool Following = false;
  bool HasNext = false;
  LoneMerge Next;
};

// How the polygon's first merge was found: not at all, by a try, or from its lone growth.
enum class Found { None, Tried, Foreseen };

// The first neighbour, by the polygon's edges in order and the faces across each, that can be
// merged into the polygon (boundary b, plane), with the merge; find gives a face's polygon, and
// room holds the positions of a loop. A neighbour still alone is not tried while the lone
// growth is followed (Follow, and foresight says it is): it says whether it merges. One that is
// not alone is tried, and the growth is no longer followed once the polygon's merges may differ
// from it.
template <bool Follow, typename FindPolygon>
Found FirstMerge(const Merging& m, uint32_t polygon, const Boundary& b, const Plane& plane,
                 FindPolygon&& find, Vec3* room, Foresight& foresight, uint32_t& other,
                 Joining& joining) {
  const MergeGround ground = GroundOf(m);
  Found found = Found::None;
  VisitNeighbours(ground, b, [&](uint32_t face, uint32_t n, uint32_t shared) {
    other = find(face);
    if (other == polygon) {
      return false;
    }
    uint32_t sRoom[LongestLoop];
    const auto canMerge = [&] {
      return CanJoin(ground, b, plane, BoundaryOf(m, other, sRoom), shared, room, joining);
    };
    if (!Follow) {
      found = canMerge() ? Found::Tried : Found::None;
      return found != Found::None;
    }
    const bool foreseen = foresight.HasNext && n == foresight.Next.Neighbour;
    if (foresight.Following && other == face && !HasLoop(m.Loops, other)) {
      found = foreseen ? Found::Foreseen : Found::None;
      return foreseen;
    }
    if (canMerge()) {
      foresight.Following = false;
      found = Found::Tried;
      return true;
    }
    foresight.Following = foresight.Following && !foreseen;
    return false;
  });
  return found;
}

// Makes the merge of polygons r and s into the boundary and shape, kept under the smaller; that
// one.
uint32_t Merge(Merging& m, uint32_t r, uint32_t s, const Boundary& joined, uint64_t shape) {
  const uint32_t keep = std::min(r, s);
  const uint32_t gone = std::max(r, s);
  SetLoop(m.Loops, keep, joined.Corners, joined.Count, shape);
  DropLoop(m.Loops, gone);
  m.Root[gone] = keep;
  if (m.Flags != nullptr) {  // for the growths worked out ahead
    (*m.Flags)[keep].store(MergedByPass, std::memory_order_relaxed);
    (*m.Flags)[gone].store(MergedByPass, std::memory_order_relaxed);
  }
  if (!m.Pass.empty()) {
    m.Pass[keep] |= Touched;
    m.AnyTouched = true;
  }
  return keep;
}

// Merges into the polygon (of the plane) every neighbour that can be, until none can; whether any
// was.
bool GrowOn(Merging& m, uint32_t polygon, Plane plane, Vec3* positions) {
  Joining joining;
  Foresight none;
  const auto find = [&m](uint32_t face) { return Find(m.Root, face); };
  for (bool grown = false;; grown = true) {
    uint32_t room[LongestLoop];
    const Boundary b = BoundaryOf(m, polygon, room);
    uint32_t other = 0;
    if (FirstMerge<false>(m, polygon, b, plane, find, positions, none, other, joining) ==
        Found::None) {
      return grown;
    }
    polygon = Merge(m, polygon, other, Boundary{joining.Corners, joining.Count}, joining.Shape);
    plane = joining.Joined;
  }
}

bool Grow(Merging& m, uint32_t polygon, Vec3* positions) {
  uint32_t room[LongestLoop];
  return GrowOn(m, polygon, PlaneOfBoundary(GroundOf(m), BoundaryOf(m, polygon, room), positions),
                positions);
}

// The same, of a face alone, following its lone growth while the merges are the growth's.
bool GrowFollowing(Merging& m, uint32_t polygon, Vec3* positions, const uint32_t* lone) {
  uint32_t room[LongestLoop];
  Plane plane = PlaneOfBoundary(GroundOf(m), BoundaryOf(m, polygon, room), positions);
  LoneGrowth growth = ReadLoneGrowth(lone);
  Foresight foresight;
  foresight.Following = true;
  Joining joining;
  const auto find = [&m](uint32_t face) { return Find(m.Root, face); };
  for (bool grown = false;; grown = true) {
    foresight.HasNext = growth.Left > 0;
    foresight.Following = foresight.HasNext || growth.Ends;
    if (!foresight.Following) {
      return GrowOn(m, polygon, plane, positions) || grown;
    }
    if (foresight.HasNext) {
      foresight.Next = TakeLoneMerge(growth);
    }
    const Boundary b = BoundaryOf(m, polygon, room);
    uint32_t other = 0;
    switch (FirstMerge<true>(m, polygon, b, plane, find, positions, foresight, other, joining)) {
      case Found::None:
        return grown;
      case Found::Tried:
        polygon = Merge(m, polygon, other, Boundary{joining.Corners, joining.Count}, joining.Shape);
        GrowOn(m, polygon, joining.Joined, positions);
        return true;
      case Found::Foreseen:
        polygon = Merge(m, polygon, other, foresight.Next.Loop, foresight.Next.Shape);
        plane = foresight.Next.Joined;
        break;
    }
  }
}

// Whether Grow would merge anything into the polygon as things stand, found changing nothing.
bool Promises(const Merging& m, uint32_t polygon, Vec3* positions) {
  uint32_t room[LongestLoop];
  const Boundary b = BoundaryOf(m, polygon, room);
  Joining joining;
  Foresight none;
  uint32_t other = 0;
  return FirstMerge<false>(
             m, polygon, b, PlaneOfBoundary(GroundOf(m), b, positions),
             [&m](uint32_t face) { return FindOnly(m.Root, face); }, positions, none, other,
             joining) != Found::None;
}

// Whether neither the polygon nor any neighbour that Grow would try has merged in this pass.
bool Untouched(Merging& m, uint32_t polygon) {
  if ((m.Pass[polygon] & Touched) != 0) {
    return false;
  }
  uint32_t room[LongestLoop];
  const Boundary b = BoundaryOf(m, polygon, room);
  const MergeGround ground = GroundOf(m);
  for (size_t i = 0; i < b.Count; ++i) {
    const uint32_t* faces = nullptr;
    const size_t count = NeighboursAcross(ground, b, i, faces);
    for (size_t k = 0; k < count; ++k) {
      if ((m.Pass[Find(m.Root, faces[k])] & Touched) != 0) {
        return false;
      }
    }
  }
  return true;
}

// A pass after the first: which polygons can grow is found before it side by side, as the
// polygons stood; one whose neighbourhood no merge of the pass has changed since grows as
// found, and so is passed by when it would not.
bool GrowAgain(Merging& m) {
  const uint32_t faces = static_cast<uint32_t>(m.Root.size());
  m.Pass.assign(faces, 0);
  m.AnyTouched = false;
  RunInRuns(faces, ARun, [&m](size_t begin, size_t end) {
    std::vector<Vec3> positions(LongestLoop);  // room for a loop's, kept for many
    for (size_t f = begin; f < end; ++f) {
      const uint32_t face = static_cast<uint32_t>(f);
      m.Pass[f] = m.Root[f] == face && Promises(m, face, positions.data()) ? Promising : 0;
    }
  });
  bool merged = false;
  std::vector<Vec3> positions(LongestLoop);  // room for a loop's, kept for many
  for (uint32_t f = 0; f < faces; ++f) {
    if (m.Root[f] == f && ((m.Pass[f] & Promising) != 0 || (m.AnyTouched && !Untouched(m, f)))) {
      merged = Grow(m, f, positions.data()) || merged;
    }
  }
  return merged;
}

// Grows each polygon in the order of its first face, following the face's lone growth when
// lone gives one.
template <typename Lone>
bool GrowInOrder(Merging& m, Lone&& lone) {
  bool merged = false;
  std::vector<Vec3> positions(LongestLoop);  // room for a loop's, kept for many
  for (uint32_t f = 0; f < m.Root.size(); ++f) {
    if (m.Root[f] == f) {
      const uint32_t* growth = lone(f);
      merged = (growth != nullptr ? GrowFollowing(m, f, positions.data(), growth)
                                  : Grow(m, f, positions.data())) ||
               merged;
    }
  }
  return merged;
}

// The first pass over the mesh's rows side by side, when it lies in rows, is large enough and the
// machine has cores to spare (or always, on four threads): whether it was made so.
bool PassOverRows(Merging& m, bool always, bool& merged) {
  const size_t threads = always ? 4 : std::min(MachineThreads(), MostRowThreads);
  if (!always && (m.Root.size() < ManyFacesForRows || threads < 4)) {
    return false;
  }
  const FaceRows rows = FindFaceRows(*m.Mesh, m.Opposites, 2 * RowLag, MostRows);
  return RowCount(rows) > 0 && (always || CoresToSpare(threads)) &&
         FirstPassInRows(GroundOf(m), rows, threads, m.Root, m.Loops, merged);
}

// The first pass: over the mesh's rows, or in order with the lone growths of the faces ahead
// worked out side by side, or before, or not at all.
bool FirstPass(Merging& m, GrowthsAhead when) {
  bool merged = false;
  if ((when == GrowthsAhead::AsTheMachineAllows || when == GrowthsAhead::InRows) &&
      PassOverRows(m, when == GrowthsAhead::InRows, merged)) {
    return merged;
  }
  if (when == GrowthsAhead::InRows) {
    when = GrowthsAhead::AsTheMachineAllows;
  }
  if (when != GrowthsAhead::AsTheMachineAllows) {
    std::vector<uint32_t> start;
    const std::vector<uint32_t> growths = when == GrowthsAhead::AllBeforeThePass
                                              ? RecordLoneGrowths(GroundOf(m), m.Root, start)
                                              : std::vector<uint32_t>();
    return GrowInOrder(m, [&](uint32_t f) {
      return start.empty() || start[f] == NoLoneGrowth ? nullptr : growths.data() + start[f];
    });
  }
  RunWithGrowthAhead(GroundOf(m), m.Root, [&](GrowthAhead* ahead) {
    m.Flags = FlagsOf(ahead);
    merged = GrowInOrder(m, [ahead](uint32_t f) { return LoneGrowthOf(ahead, f); });
  });
  m.Flags = nullptr;
  return merged;
}

}  // namespace

size_t MergeCoplanarFaces(IndexedMesh& mesh, double tolerance, GrowthsAhead ahead) {
  Merging m;
  m.Mesh = &mesh;
  m.Tolerance = tolerance;
  const uint32_t faces = static_cast<uint32_t>(FaceCount(mesh));
  // Faces that cannot take part have no root, and no neighbour ever finds them.
  ResizeOnReadyMemory(m.Root, faces);
  RunInRuns(faces, ARun, [&](size_t begin, size_t end) {
    for (size_t f = begin; f < end; ++f) {
      m.Root[f] = Mergeable(mesh, f) ? static_cast<uint32_t>(f) : NoRoot;
    }
  });
  std::vector<bool> taken(faces);
  for (uint32_t f = 0; f < faces; ++f) {
    taken[f] = m.Root[f] != NoRoot;
  }
  m.Opposites = FindEdgeOpposites(mesh, taken);
  HeldPoints held;
  HoldPointsAsPositions(mesh, held);
  m.Positions = held.Positions;
  // What finding the opposites used and freed goes back to the system, when there is as much as
  // the points take, rather than stay resident while the polygons grow: a copy of the positions
  // once took it up, and they now take the points' own room.
  ReleaseFreedMemory(held.Room.size() * sizeof(Vec3));
  m.Loops = LoopPoolFor(faces);
  bool merged = FirstPass(m, ahead);
  while (merged) {
    merged = GrowAgain(m);
  }
  m.Opposites = EdgeOpposites{};  // its memory goes back before the polygons are gathered
  GatherMergedPolygons(m.Root, m.Loops, mesh);
  GiveBackPoints(held, mesh);
  return FaceCount(mesh);
}
