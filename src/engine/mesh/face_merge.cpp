#include "engine/mesh/face_merge.h"

#include <algorithm>
#include <cstring>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/polygon_shape.h"

namespace {

constexpr uint32_t NoRoot = 0xFFFFFFFFu;

// Along an edge that more faces than this go the other way no merge is tried: each face there
// would try each of them, a time that grows with the square of their number (repeated faces,
// a book of pages on one spine), while a surface has one face on each side of an edge.
constexpr size_t MostAcrossOneEdge = 64;

// Everything a merge works with: the points converted once, since each is tested many times;
// the neighbours of every face looked up, not searched for; and the boundaries of the polygons
// made so far in one pool, where a polygon of one face has none but its face's corners.
struct Merging {
  const IndexedMesh* Mesh = nullptr;
  double Tolerance = 0;
  std::vector<uint32_t> Root;  // of each face: the first face of its polygon (union-find), or
                               // NoRoot for a face that takes no part
  EdgeOpposites Opposites;
  std::vector<Vec3> Positions;  // of each point
  LoopPool Loops;
  // Room for the positions of the loops at hand, allocated once.
  std::vector<Vec3> Own = std::vector<Vec3>(LongestLoop);
  std::vector<Vec3> Other = std::vector<Vec3>(LongestLoop);
  std::vector<Vec3> Joined = std::vector<Vec3>(LongestLoop);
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

// Whether the points of the corners lie within tolerance of the plane, tested without copying
// them: most neighbours fail at once.
bool CornersInPlane(const Merging& m, const uint32_t* corners, size_t count, const Plane& plane) {
  for (size_t i = 0; i < count; ++i) {
    if (!(DistanceFromPlane(plane, m.Positions[m.Mesh->Corners[corners[i]]]) <= m.Tolerance)) {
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

// Merges polygon s into polygon r, whose plane is pr, when they may be; the merged one is kept
// under the smaller, and joined is its plane.
bool TryMerge(Merging& m, uint32_t& r, const Plane& pr, uint32_t s, Plane& joined) {
  if (!pr.Valid) {
    return false;
  }
  uint32_t sRoom[LongestLoop];
  const Boundary sb = BoundaryOf(m, s, sRoom);
  if (!CornersInPlane(m, sb.Corners, sb.Count, pr)) {
    return false;
  }
  Vec3* sAt = m.Other.data();
  PositionsOf(m, sb.Corners, sb.Count, sAt);
  const Plane ps = PlaneOfPositions(sAt, sb.Count);
  if (!ps.Valid || Dot(pr.Normal, ps.Normal) <= 0) {
    return false;
  }
  uint32_t rRoom[LongestLoop];
  const Boundary rb = BoundaryOf(m, r, rRoom);
  uint32_t work[LongestLoop];
  const size_t count =
      JoinLoops(m.Mesh->Corners.data(), rb.Corners, rb.Count, sb.Corners, sb.Count, work);
  if (count == 0) {
    return false;
  }
  Vec3* at = m.Joined.data();
  PositionsOf(m, work, count, at);
  joined = PlaneOfPositions(at, count);
  uint32_t corners[LongestLoop];
  if (!PositionsInPlane(at, count, joined, m.Tolerance)) {
    return false;
  }
  const size_t shape = ConvexCorners(at, count, joined, m.Tolerance, corners);
  if (shape == 0 || shape > static_cast<size_t>(MaxPoints)) {
    return false;
  }
  uint64_t kept = 0;
  for (size_t i = 0; i < shape; ++i) {
    kept |= uint64_t{1} << corners[i];
  }
  const uint32_t keep = std::min(r, s);
  const uint32_t gone = std::max(r, s);
  SetLoop(m.Loops, keep, work, count, kept);
  DropLoop(m.Loops, gone);
  m.Root[gone] = keep;
  r = keep;
  return true;
}

// Merges into the polygon every neighbour that can be, until none can; whether any was.
bool Grow(Merging& m, uint32_t polygon) {
  bool grown = false;
  bool merged = true;
  Plane plane;
  Plane joined;
  bool planeKnown = false;  // after a merge it is the one that merge found
  while (merged) {
    merged = false;
    uint32_t room[LongestLoop];
    const Boundary b = BoundaryOf(m, polygon, room);
    if (!planeKnown) {
      PositionsOf(m, b.Corners, b.Count, m.Own.data());
      plane = PlaneOfPositions(m.Own.data(), b.Count);
    }
    for (size_t i = 0; i < b.Count && !merged; ++i) {
      // The faces that go along this edge the other way are the neighbours along it.
      const uint32_t* faces = nullptr;
      size_t count = OppositeFaces(m.Opposites, b.Corners[i], faces);
      count = count > MostAcrossOneEdge ? 0 : count;
      for (size_t k = 0; k < count && !merged; ++k) {
        const uint32_t other = Find(m.Root, faces[k]);
        merged = other != polygon && TryMerge(m, polygon, plane, other, joined);
        if (merged) {
          plane = joined;
          planeKnown = true;
        }
      }
    }
    grown = grown || merged;
  }
  return grown;
}

// The points of a merged polygon's shape, from its first face's first point when that is one of
// them, appended to corners.
void AppendShape(const Merging& m, uint32_t polygon, std::vector<uint32_t>& corners) {
  const uint32_t* boundary = LoopCorners(m.Loops, polygon);
  const uint64_t shape = LoopShape(m.Loops, polygon);
  const size_t first = corners.size();
  for (size_t i = 0; i < m.Loops.Size[polygon]; ++i) {
    if ((shape >> i & 1) != 0) {
      corners.push_back(m.Mesh->Corners[boundary[i]]);
    }
  }
  const auto start = std::find(corners.begin() + static_cast<long>(first), corners.end(),
                               m.Mesh->Corners[FaceBegin(*m.Mesh, polygon)]);
  std::rotate(corners.begin() + static_cast<long>(first),
              start == corners.end() ? corners.begin() + static_cast<long>(first) : start,
              corners.end());
}

// The mesh's faces with every merged polygon in its first face's place.
void GatherPolygons(const Merging& m, IndexedMesh& mesh) {
  std::vector<uint32_t> corners;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> lines;
  // Exactly the room they take, which the arrays freed before can then give.
  size_t polygons = 0;
  size_t count = 0;
  for (uint32_t f = 0; f < FaceCount(mesh); ++f) {
    if (m.Root[f] == f || m.Root[f] == NoRoot) {
      ++polygons;
      count += HasLoop(m.Loops, f)
                   ? static_cast<size_t>(__builtin_popcountll(LoopShape(m.Loops, f)))
                   : FaceSize(mesh, f);
    }
  }
  corners.reserve(count);
  ends.reserve(polygons);
  lines.reserve(mesh.FaceLines.empty() ? 0 : polygons);
  for (uint32_t f = 0; f < FaceCount(mesh); ++f) {
    if (m.Root[f] != f && m.Root[f] != NoRoot) {
      continue;
    }
    if (m.Root[f] == f && HasLoop(m.Loops, f)) {
      AppendShape(m, f, corners);
    } else {
      corners.insert(corners.end(), mesh.Corners.begin() + FaceBegin(mesh, f),
                     mesh.Corners.begin() + mesh.FaceEnds[f]);
    }
    ends.push_back(static_cast<uint32_t>(corners.size()));
    if (f < mesh.FaceLines.size()) {
      lines.push_back(mesh.FaceLines[f]);
    }
  }
  mesh.Corners.swap(corners);
  mesh.FaceEnds.swap(ends);
  mesh.FaceLines.swap(lines);
}

bool SameBytes(const Real48& a, const Real48& b) {
  return std::memcmp(a.Bytes, b.Bytes, sizeof a.Bytes) == 0;
}

// Whether each point comes back to its very bytes from its position (a zero with stray bits
// would not).
bool PointsComeBack(const std::vector<Point3>& points, const std::vector<Vec3>& positions) {
  for (size_t p = 0; p < points.size(); ++p) {
    if (!SameBytes(points[p].X, Real48FromDouble(positions[p].X)) ||
        !SameBytes(points[p].Y, Real48FromDouble(positions[p].Y)) ||
        !SameBytes(points[p].Z, Real48FromDouble(positions[p].Z))) {
      return false;
    }
  }
  return true;
}

}  // namespace

size_t MergeCoplanarFaces(IndexedMesh& mesh, double tolerance) {
  Merging m;
  m.Mesh = &mesh;
  m.Tolerance = tolerance;
  const uint32_t faces = static_cast<uint32_t>(FaceCount(mesh));
  // Faces that cannot take part have no root, and no neighbour ever finds them.
  std::vector<bool> taken(faces);
  m.Root.resize(faces);
  for (uint32_t f = 0; f < faces; ++f) {
    taken[f] = Mergeable(mesh, f);
    m.Root[f] = taken[f] ? f : NoRoot;
  }
  m.Opposites = FindEdgeOpposites(mesh, taken);
  m.Positions.resize(mesh.Points.size());
  for (size_t p = 0; p < mesh.Points.size(); ++p) {
    m.Positions[p] = VectorOf(mesh.Points[p]);
  }
  // While the faces merge, the points are held as their positions alone and made again from
  // them after, one copy of them less at the height of the merge's memory.
  const size_t points = mesh.Points.size();
  const bool heldAsPositions = PointsComeBack(mesh.Points, m.Positions);
  if (heldAsPositions) {
    std::vector<Point3>().swap(mesh.Points);
  }
  m.Loops = LoopPoolFor(faces);
  bool merged = true;
  while (merged) {
    merged = false;
    for (uint32_t f = 0; f < faces; ++f) {
      if (m.Root[f] == f) {
        merged = Grow(m, f) || merged;
      }
    }
  }
  m.Opposites = EdgeOpposites{};  // its memory goes back before the polygons are gathered
  GatherPolygons(m, mesh);
  if (heldAsPositions) {
    mesh.Points.resize(points);
    for (size_t p = 0; p < points; ++p) {
      const Vec3& at = m.Positions[p];
      mesh.Points[p] =
          Point3{Real48FromDouble(at.X), Real48FromDouble(at.Y), Real48FromDouble(at.Z)};
    }
  }
  return FaceCount(mesh);
}
