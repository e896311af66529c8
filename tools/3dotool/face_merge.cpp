#include "3dotool/face_merge.h"

#include <algorithm>

#include "3dotool/polygon_shape.h"

namespace {

constexpr uint32_t NoSlot = 0xFFFFFFFFu;

// A loop longer than this (corners on straight sides included) is not merged further: it keeps
// the cost of a merge small.
constexpr size_t LongestLoop = 64;

// The faces that leave each point along one of their edges.
struct EdgeIndex {
  std::vector<uint32_t> Starts;  // point p's faces are Faces[Starts[p], Starts[p + 1])
  std::vector<uint32_t> Faces;
};

// A polygon made of several faces: its whole boundary and its plane.
struct MergedLoop {
  std::vector<uint32_t> Boundary;
  Plane Surface;
};

struct Merging {
  const IndexedMesh* Mesh = nullptr;
  double Tolerance = 0;
  EdgeIndex Edges;
  std::vector<uint32_t> Root;      // of each face: the first face of its polygon (union-find)
  std::vector<uint32_t> LoopSlot;  // of each polygon's first face: its MergedLoop, or NoSlot
  std::vector<MergedLoop> Loops;
  std::vector<uint32_t> Work;   // scratch: the loop being tried
  std::vector<uint32_t> Shape;  // scratch: its shape
};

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

EdgeIndex IndexEdges(const IndexedMesh& mesh, const std::vector<uint32_t>& root) {
  EdgeIndex index;
  index.Starts.assign(mesh.Points.size() + 1, 0);
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (root[f] != NoSlot) {
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        ++index.Starts[mesh.Corners[c] + 1];
      }
    }
  }
  for (size_t p = 0; p < mesh.Points.size(); ++p) {
    index.Starts[p + 1] += index.Starts[p];
  }
  index.Faces.resize(index.Starts.back());
  std::vector<uint32_t> filled(index.Starts.begin(), index.Starts.end() - 1);
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (root[f] != NoSlot) {
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        index.Faces[filled[mesh.Corners[c]]++] = static_cast<uint32_t>(f);
      }
    }
  }
  return index;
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

// The boundary of a polygon: its MergedLoop's, or its face's corners.
const uint32_t* LoopOf(const Merging& m, uint32_t polygon, size_t& count) {
  if (m.LoopSlot[polygon] != NoSlot) {
    const std::vector<uint32_t>& b = m.Loops[m.LoopSlot[polygon]].Boundary;
    count = b.size();
    return b.data();
  }
  const size_t begin = FaceBegin(*m.Mesh, polygon);
  count = m.Mesh->FaceEnds[polygon] - begin;
  return m.Mesh->Corners.data() + begin;
}

Plane PlaneOf(const Merging& m, uint32_t polygon) {
  if (m.LoopSlot[polygon] != NoSlot) {
    return m.Loops[m.LoopSlot[polygon]].Surface;
  }
  size_t count = 0;
  const uint32_t* loop = LoopOf(m, polygon, count);
  return PlaneOfLoop(m.Mesh->Points, loop, count);
}

// Whether face goes from a to b along one of its edges.
bool FaceHasEdge(const IndexedMesh& mesh, uint32_t face, uint32_t a, uint32_t b) {
  const size_t begin = FaceBegin(mesh, face);
  const size_t end = mesh.FaceEnds[face];
  for (size_t c = begin; c < end; ++c) {
    if (mesh.Corners[c] == a) {
      return mesh.Corners[c + 1 < end ? c + 1 : begin] == b;
    }
  }
  return false;
}

// Whether the loop goes from a to b along one of its edges.
bool LoopHasEdge(const uint32_t* loop, size_t count, uint32_t a, uint32_t b) {
  for (size_t i = 0; i < count; ++i) {
    if (loop[i] == a && loop[(i + 1) % count] == b) {
      return true;
    }
  }
  return false;
}

// The two loops joined along the edges they share, into m.Work; false when they share none, or
// not in one run, or the result would pass a point twice.
bool JoinLoops(Merging& m, const uint32_t* r, size_t nr, const uint32_t* s, size_t ns) {
  size_t shared = 0;
  size_t first = nr;
  for (size_t i = 0; i < nr; ++i) {
    const bool here = LoopHasEdge(s, ns, r[(i + 1) % nr], r[i]);
    const bool before = LoopHasEdge(s, ns, r[i], r[(i + nr - 1) % nr]);
    shared += here ? 1 : 0;
    if (here && !before) {
      first = first == nr ? i : nr + 1;  // a second run marks the join as impossible
    }
  }
  if (shared == 0 || first >= nr || shared >= nr || shared >= ns) {
    return false;
  }
  // r from the end of the shared run round to its start, then s from there back to the end.
  m.Work.clear();
  for (size_t k = 0; k <= nr - shared; ++k) {
    m.Work.push_back(r[(first + shared + k) % nr]);
  }
  size_t at = 0;
  while (s[at] != r[first]) {
    ++at;
  }
  for (size_t k = 1; k + 1 < ns - shared + 1; ++k) {
    m.Work.push_back(s[(at + k) % ns]);
  }
  if (m.Work.size() > LongestLoop) {
    return false;
  }
  for (size_t i = 0; i < m.Work.size(); ++i) {
    for (size_t j = i + 1; j < m.Work.size(); ++j) {
      if (m.Work[i] == m.Work[j]) {
        return false;
      }
    }
  }
  return true;
}

// Merges polygon s into polygon r, whose plane is pr, when they may be; the merged one is kept
// under the smaller.
bool TryMerge(Merging& m, uint32_t& r, const Plane& pr, uint32_t s) {
  size_t nr = 0;
  size_t ns = 0;
  const uint32_t* lr = LoopOf(m, r, nr);
  const uint32_t* ls = LoopOf(m, s, ns);
  if (!pr.Valid || !LoopInPlane(m.Mesh->Points, ls, ns, pr, m.Tolerance)) {
    return false;
  }
  const Plane ps = PlaneOf(m, s);
  if (!ps.Valid || Dot(pr.Normal, ps.Normal) <= 0 || !JoinLoops(m, lr, nr, ls, ns)) {
    return false;
  }
  const Plane joined = PlaneOfLoop(m.Mesh->Points, m.Work.data(), m.Work.size());
  if (!LoopInPlane(m.Mesh->Points, m.Work.data(), m.Work.size(), joined, m.Tolerance) ||
      !ConvexShape(m.Mesh->Points, m.Work.data(), m.Work.size(), joined, m.Tolerance, m.Shape) ||
      m.Shape.size() > static_cast<size_t>(MaxPoints)) {
    return false;
  }
  const uint32_t keep = std::min(r, s);
  const uint32_t gone = std::max(r, s);
  uint32_t slot = m.LoopSlot[keep] != NoSlot ? m.LoopSlot[keep] : m.LoopSlot[gone];
  if (slot == NoSlot) {
    slot = static_cast<uint32_t>(m.Loops.size());
    m.Loops.emplace_back();
  } else if (m.LoopSlot[keep] != NoSlot && m.LoopSlot[gone] != NoSlot) {
    m.Loops[m.LoopSlot[gone]] = MergedLoop{};  // its memory goes back
  }
  m.Loops[slot].Boundary = m.Work;
  m.Loops[slot].Surface = joined;
  m.LoopSlot[keep] = slot;
  m.LoopSlot[gone] = NoSlot;
  m.Root[gone] = keep;
  r = keep;
  return true;
}

// Merges into the polygon every neighbour that can be, until none can; whether any was.
bool Grow(Merging& m, uint32_t polygon) {
  bool grown = false;
  bool merged = true;
  while (merged) {
    merged = false;
    size_t count = 0;
    const uint32_t* loop = LoopOf(m, polygon, count);
    const Plane plane = PlaneOf(m, polygon);
    for (size_t i = 0; i < count && !merged; ++i) {
      const uint32_t a = loop[i];
      const uint32_t b = loop[(i + 1) % count];
      // The faces that go from b to a are the neighbours along this edge.
      for (uint32_t k = m.Edges.Starts[b]; k < m.Edges.Starts[b + 1] && !merged; ++k) {
        const uint32_t face = m.Edges.Faces[k];
        if (!FaceHasEdge(*m.Mesh, face, b, a)) {
          continue;
        }
        const uint32_t other = Find(m.Root, face);
        merged = other != polygon && TryMerge(m, polygon, plane, other);
      }
    }
    grown = grown || merged;
  }
  return grown;
}

// The mesh's faces with every merged polygon in its first face's place.
void GatherPolygons(Merging& m, IndexedMesh& mesh) {
  std::vector<uint32_t> corners;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> lines;
  for (uint32_t f = 0; f < FaceCount(mesh); ++f) {
    if (m.Root[f] != f && m.Root[f] != NoSlot) {
      continue;
    }
    if (m.Root[f] == f && m.LoopSlot[f] != NoSlot) {
      const MergedLoop& loop = m.Loops[m.LoopSlot[f]];
      ConvexShape(mesh.Points, loop.Boundary.data(), loop.Boundary.size(), loop.Surface,
                  m.Tolerance, m.Shape);
      // From the first face's first corner when it is one of the shape's.
      const auto start =
          std::find(m.Shape.begin(), m.Shape.end(), mesh.Corners[FaceBegin(mesh, f)]);
      std::rotate(m.Shape.begin(), start == m.Shape.end() ? m.Shape.begin() : start, m.Shape.end());
      corners.insert(corners.end(), m.Shape.begin(), m.Shape.end());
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

}  // namespace

size_t MergeCoplanarFaces(IndexedMesh& mesh, double tolerance) {
  Merging m;
  m.Mesh = &mesh;
  m.Tolerance = tolerance;
  const uint32_t faces = static_cast<uint32_t>(FaceCount(mesh));
  // Faces that cannot take part have no root: no neighbour ever finds them.
  m.Root.resize(faces);
  for (uint32_t f = 0; f < faces; ++f) {
    m.Root[f] = Mergeable(mesh, f) ? f : NoSlot;
  }
  m.Edges = IndexEdges(mesh, m.Root);
  m.LoopSlot.assign(faces, NoSlot);
  bool merged = true;
  while (merged) {
    merged = false;
    for (uint32_t f = 0; f < faces; ++f) {
      if (m.Root[f] == f) {
        merged = Grow(m, f) || merged;
      }
    }
  }
  GatherPolygons(m, mesh);
  return FaceCount(mesh);
}
