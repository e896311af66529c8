#include "engine/mesh/face_merge.h"

#include <algorithm>
#include <cstring>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/merged_polygons.h"
#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/polygon_shape.h"
#include "platform/pc/memory_pages.h"

namespace {

// Along an edge that more faces than this go the other way no merge is tried: each face there
// would try each of them, a time that grows with the square of their number (repeated faces,
// a book of pages on one spine), while a surface has one face on each side of an edge.
constexpr size_t MostAcrossOneEdge = 64;

// The faces or points one thread takes at a time in the work done side by side: a mesh of no
// more does it all on the calling thread.
constexpr size_t ARun = 16384;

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
};

struct Boundary {
  const uint32_t* Corners = nullptr;
  size_t Count = 0;
};

// The boundary of a polygon: its merged loop, or its face's corners written into room.
Boundary BoundaryOf(const Merging& m, uint32_t polygon, uint32_t* room) {
  if (HasLoop(m.Loops, polygon)) {
    return Boundary{LoopCorners(m.Loops, polygon), m.Loops.Size[polygon]};
  }
  const size_t begin = FaceBegin(*m.Mesh, polygon);
  const size_t count = m.Mesh->FaceEnds[polygon] - begin;
  for (size_t i = 0; i < count; ++i) {
    room[i] = static_cast<uint32_t>(begin + i);
  }
  return Boundary{room, count};
}

void PositionsOf(const Merging& m, const uint32_t* corners, size_t count, Vec3* positions) {
  for (size_t i = 0; i < count; ++i) {
    positions[i] = m.Positions[m.Mesh->Corners[corners[i]]];
  }
}

// The place in the boundary after the corner at the point, or its first place when none is
// there: across an edge that ends at the point, the corners after it are the ones farthest from
// the edge, which most neighbours fail the plane at.
size_t PlaceAfter(const Merging& m, const Boundary& b, uint32_t point) {
  for (size_t i = 0; i < b.Count; ++i) {
    if (m.Mesh->Corners[b.Corners[i]] == point) {
      return i + 1 == b.Count ? 0 : i + 1;
    }
  }
  return 0;
}

// Whether the points of the boundary lie within tolerance of the plane, tested from its place
// first round to the one before, without copying them: most neighbours fail at once.
bool CornersInPlane(const Merging& m, const Boundary& b, size_t first, const Plane& plane) {
  for (size_t k = 0, i = first; k < b.Count; ++k, i = i + 1 == b.Count ? 0 : i + 1) {
    if (!(DistanceFromPlane(plane, m.Positions[m.Mesh->Corners[b.Corners[i]]]) <= m.Tolerance)) {
      return false;
    }
  }
  return true;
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

// A merge that can be made: the joined boundary, its shape (a bit a corner kept) and its plane.
struct Joining {
  uint32_t Corners[LongestLoop];
  size_t Count = 0;
  uint64_t Shape = 0;
  Plane Joined;
};

// Whether polygon s, across an edge of polygon r that ends at point shared, can be merged into
// r, whose plane is pr; the merge to joining when it can.
bool CanMerge(const Merging& m, uint32_t r, const Plane& pr, uint32_t s, uint32_t shared, Vec3* at,
              Joining& joining) {
  if (!pr.Valid) {
    return false;
  }
  uint32_t sRoom[LongestLoop];
  const Boundary sb = BoundaryOf(m, s, sRoom);
  if (!CornersInPlane(m, sb, PlaceAfter(m, sb, shared), pr)) {
    return false;
  }
  PositionsOf(m, sb.Corners, sb.Count, at);
  if (!FacesLike(pr, at, sb.Count)) {
    return false;
  }
  uint32_t rRoom[LongestLoop];
  const Boundary rb = BoundaryOf(m, r, rRoom);
  const size_t count = JoinLoops(m.Mesh->Corners.data(), rb.Corners, rb.Count, sb.Corners, sb.Count,
                                 joining.Corners);
  if (count == 0) {
    return false;
  }
  PositionsOf(m, joining.Corners, count, at);
  joining.Joined = PlaneOfPositions(at, count);
  if (!PositionsInPlane(at, count, joining.Joined, m.Tolerance)) {
    return false;
  }
  uint32_t corners[LongestLoop];
  const size_t shape = ConvexCorners(at, count, joining.Joined, m.Tolerance, corners);
  if (shape == 0 || shape > static_cast<size_t>(MaxPoints)) {
    return false;
  }
  joining.Count = count;
  joining.Shape = 0;
  for (size_t i = 0; i < shape; ++i) {
    joining.Shape |= uint64_t{1} << corners[i];
  }
  return true;
}

// The first neighbour, by the polygon's edges in order and the faces across each, that can be
// merged into the polygon (boundary b, plane), with the merge; find gives a face's polygon, and
// room holds the positions of a loop.
template <typename FindPolygon>
bool FirstMerge(const Merging& m, uint32_t polygon, const Boundary& b, const Plane& plane,
                FindPolygon&& find, Vec3* room, uint32_t& other, Joining& joining) {
  for (size_t i = 0; i < b.Count; ++i) {
    // The faces that go along this edge the other way are the neighbours along it.
    const uint32_t* faces = nullptr;
    size_t count = OppositeFaces(m.Opposites, b.Corners[i], faces);
    count = count > MostAcrossOneEdge ? 0 : count;
    const uint32_t shared = m.Mesh->Corners[b.Corners[i]];
    for (size_t k = 0; k < count; ++k) {
      other = find(faces[k]);
      if (other != polygon && CanMerge(m, polygon, plane, other, shared, room, joining)) {
        return true;
      }
    }
  }
  return false;
}

Plane PlaneOf(const Merging& m, const Boundary& b, Vec3* room) {
  PositionsOf(m, b.Corners, b.Count, room);
  return PlaneOfPositions(room, b.Count);
}

// Room for the positions of a loop, allocated once for many.
std::vector<Vec3> PositionsRoom() {
  return std::vector<Vec3>(LongestLoop);
}

// Makes the merge of polygons r and s, kept under the smaller; that one.
uint32_t Merge(Merging& m, uint32_t r, uint32_t s, const Joining& joining) {
  const uint32_t keep = std::min(r, s);
  const uint32_t gone = std::max(r, s);
  SetLoop(m.Loops, keep, joining.Corners, joining.Count, joining.Shape);
  DropLoop(m.Loops, gone);
  m.Root[gone] = keep;
  if (!m.Pass.empty()) {
    m.Pass[keep] |= Touched;
    m.AnyTouched = true;
  }
  return keep;
}

// Merges into the polygon every neighbour that can be, until none can; whether any was.
bool Grow(Merging& m, uint32_t polygon, Vec3* positions) {
  bool grown = false;
  Plane plane;
  Joining joining;
  const auto find = [&m](uint32_t face) { return Find(m.Root, face); };
  for (;;) {
    uint32_t room[LongestLoop];
    const Boundary b = BoundaryOf(m, polygon, room);
    if (!grown) {
      plane = PlaneOf(m, b, positions);  // after a merge it is the one that merge found
    }
    uint32_t other = 0;
    if (!FirstMerge(m, polygon, b, plane, find, positions, other, joining)) {
      return grown;
    }
    polygon = Merge(m, polygon, other, joining);
    plane = joining.Joined;
    grown = true;
  }
}

// Whether Grow would merge anything into the polygon as things stand, found changing nothing.
bool Promises(const Merging& m, uint32_t polygon, Vec3* positions) {
  uint32_t room[LongestLoop];
  const Boundary b = BoundaryOf(m, polygon, room);
  Joining joining;
  uint32_t other = 0;
  return FirstMerge(
      m, polygon, b, PlaneOf(m, b, positions),
      [&m](uint32_t face) { return FindOnly(m.Root, face); }, positions, other, joining);
}

// Whether neither the polygon nor any neighbour that Grow would try has merged in this pass.
bool Untouched(Merging& m, uint32_t polygon) {
  if ((m.Pass[polygon] & Touched) != 0) {
    return false;
  }
  uint32_t room[LongestLoop];
  const Boundary b = BoundaryOf(m, polygon, room);
  for (size_t i = 0; i < b.Count; ++i) {
    const uint32_t* faces = nullptr;
    size_t count = OppositeFaces(m.Opposites, b.Corners[i], faces);
    count = count > MostAcrossOneEdge ? 0 : count;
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
    std::vector<Vec3> positions = PositionsRoom();
    for (size_t f = begin; f < end; ++f) {
      const uint32_t face = static_cast<uint32_t>(f);
      m.Pass[f] = m.Root[f] == face && Promises(m, face, positions.data()) ? Promising : 0;
    }
  });
  bool merged = false;
  std::vector<Vec3> positions = PositionsRoom();
  for (uint32_t f = 0; f < faces; ++f) {
    if (m.Root[f] == f && ((m.Pass[f] & Promising) != 0 || (m.AnyTouched && !Untouched(m, f)))) {
      merged = Grow(m, f, positions.data()) || merged;
    }
  }
  return merged;
}

}  // namespace

size_t MergeCoplanarFaces(IndexedMesh& mesh, double tolerance) {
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
  bool merged = false;
  std::vector<Vec3> positions = PositionsRoom();
  for (uint32_t f = 0; f < faces; ++f) {
    if (m.Root[f] == f) {
      merged = Grow(m, f, positions.data()) || merged;
    }
  }
  while (merged) {
    merged = GrowAgain(m);
  }
  m.Opposites = EdgeOpposites{};  // its memory goes back before the polygons are gathered
  GatherMergedPolygons(m.Root, m.Loops, mesh);
  GiveBackPoints(held, mesh);
  return FaceCount(mesh);
}
