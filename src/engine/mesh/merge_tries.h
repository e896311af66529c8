// One try of merging faces: whether a neighbour's boundary joins a polygon's, and the boundary,
// shape and plane the two make. Every merge of face_merge.h is found by these tries, so that a
// try made ahead of the merging, or over again, gives the very same answer. They are made
// millions of times, and so are here, for the compiler to fold into the loops that make them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/polygon_shape.h"

// Along an edge that more faces than this go the other way no merge is tried: each face there
// would try each of them, a time that grows with the square of their number (repeated faces,
// a book of pages on one spine), while a surface has one face on each side of an edge.
constexpr size_t MostAcrossOneEdge = 64;

// What every try reads and none changes: the mesh, the position of each of its points (converted
// once, since each is tested many times), the faces across each edge and the tolerance.
struct MergeGround {
  const IndexedMesh* Mesh = nullptr;
  const Vec3* Positions = nullptr;
  const EdgeOpposites* Opposites = nullptr;
  double Tolerance = 0;
};

// A loop of corners of the mesh (merge_loops.h).
struct Boundary {
  const uint32_t* Corners = nullptr;
  size_t Count = 0;
};

// A merge that can be made: the joined boundary, its shape (a bit a corner kept) and its plane.
struct Joining {
  uint32_t Corners[LongestLoop];
  size_t Count = 0;
  uint64_t Shape = 0;
  Plane Joined;
};

// The face's corners, written into room (LongestLoop of them at most, as every face that takes
// part has).
inline Boundary FaceBoundary(const IndexedMesh& mesh, uint32_t face, uint32_t* room) {
  const size_t begin = FaceBegin(mesh, face);
  const size_t count = mesh.FaceEnds[face] - begin;
  for (size_t i = 0; i < count; ++i) {
    room[i] = static_cast<uint32_t>(begin + i);
  }
  return Boundary{room, count};
}

// The positions of the corners.
inline void PositionsOf(const MergeGround& ground, const uint32_t* corners, size_t count,
                        Vec3* positions) {
  const uint32_t* points = ground.Mesh->Corners.data();
  for (size_t i = 0; i < count; ++i) {
    positions[i] = ground.Positions[points[corners[i]]];
  }
}

// The plane of the boundary, its positions left in room.
inline Plane PlaneOfBoundary(const MergeGround& ground, const Boundary& b, Vec3* room) {
  PositionsOf(ground, b.Corners, b.Count, room);
  return PlaneOfPositions(room, b.Count);
}

// The faces across the boundary's edge i that a try is made with: their number, faces pointing
// to them.
inline size_t NeighboursAcross(const MergeGround& ground, const Boundary& b, size_t i,
                               const uint32_t*& faces) {
  const size_t count = OppositeFaces(*ground.Opposites, b.Corners[i], faces);
  return count > MostAcrossOneEdge ? 0 : count;
}

// Visits the neighbours of the boundary in the order every try takes them: along its edges in
// order, the faces across each in order; each face with its count in that order and the point
// its edge starts at, until visit returns true. Whether it did.
template <typename Visit>
bool VisitNeighbours(const MergeGround& ground, const Boundary& b, Visit&& visit) {
  uint32_t n = 0;
  for (size_t i = 0; i < b.Count; ++i) {
    // The faces that go along this edge the other way are the neighbours along it.
    const uint32_t* faces = nullptr;
    const size_t count = NeighboursAcross(ground, b, i, faces);
    const uint32_t shared = ground.Mesh->Corners[b.Corners[i]];
    for (size_t k = 0; k < count; ++k, ++n) {
      if (visit(faces[k], n, shared)) {
        return true;
      }
    }
  }
  return false;
}

// Whether the points of boundary s lie within tolerance of the plane, tested from the one after
// the point shared round to the one before, without copying them: across an edge that ends at
// that point, the ones after it are the farthest from the edge, and most neighbours fail at the
// first. (Here, as most tries end here.)
inline bool CornersInPlane(const MergeGround& ground, const Boundary& s, uint32_t shared,
                           const Plane& plane) {
  const uint32_t* points = ground.Mesh->Corners.data();
  size_t first = 0;
  for (size_t i = 0; i < s.Count; ++i) {
    if (points[s.Corners[i]] == shared) {
      first = i + 1 == s.Count ? 0 : i + 1;
      break;
    }
  }
  for (size_t k = 0, i = first; k < s.Count; ++k, i = i + 1 == s.Count ? 0 : i + 1) {
    if (!(DistanceFromPlane(plane, ground.Positions[points[s.Corners[i]]]) <= ground.Tolerance)) {
      return false;
    }
  }
  return true;
}

// Whether the neighbour s, whose points lie in the plane pr of the polygon r, can be merged
// into r; the merge to joining when it can. at is room for the positions of a loop.
inline bool CanJoinInPlane(const MergeGround& ground, const Boundary& r, const Plane& pr,
                           const Boundary& s, Vec3* at, Joining& joining) {
  PositionsOf(ground, s.Corners, s.Count, at);
  if (!FacesLike(pr, at, s.Count)) {
    return false;
  }
  const size_t count = JoinLoops(ground.Mesh->Corners.data(), r.Corners, r.Count, s.Corners,
                                 s.Count, joining.Corners);
  if (count == 0) {
    return false;
  }
  PositionsOf(ground, joining.Corners, count, at);
  joining.Joined = PlaneOfPositions(at, count);
  if (!PositionsInPlane(at, count, joining.Joined, ground.Tolerance)) {
    return false;
  }
  uint32_t corners[LongestLoop];
  const size_t shape = ConvexCorners(at, count, joining.Joined, ground.Tolerance, corners);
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

// Whether the neighbour s, across an edge of the polygon r (plane pr) that ends at the point
// shared, can be merged into r; the merge to joining when it can.
inline bool CanJoin(const MergeGround& ground, const Boundary& r, const Plane& pr,
                    const Boundary& s, uint32_t shared, Vec3* at, Joining& joining) {
  return pr.Valid && CornersInPlane(ground, s, shared, pr) &&
         CanJoinInPlane(ground, r, pr, s, at, joining);
}
