#include "engine/mesh/merged_polygons.h"

#include <algorithm>
#include <new>

#include "engine/mesh/parallel_jobs.h"
#include "platform/pc/memory_pages.h"

namespace {

// The faces a thread gathers at a time: a mesh of no more is gathered on the calling thread.
constexpr size_t FacesARun = 16384;

bool IsPolygon(const std::vector<uint32_t>& root, uint32_t face) {
  return root[face] == face || root[face] == NoRoot;
}

bool IsMerged(const std::vector<uint32_t>& root, const LoopPool& loops, uint32_t face) {
  return root[face] == face && HasLoop(loops, face);
}

// The points of a merged polygon's shape, from its first face's first point when that is one of
// them, written to out; their number.
size_t WriteShape(const IndexedMesh& mesh, const LoopPool& loops, uint32_t polygon, uint32_t* out) {
  const uint32_t* boundary = LoopCorners(loops, polygon);
  const uint64_t shape = LoopShape(loops, polygon);
  uint32_t points[LongestLoop];
  size_t count = 0;
  for (size_t i = 0; i < loops.Size[polygon]; ++i) {
    if ((shape >> i & 1) != 0) {
      points[count++] = mesh.Corners[boundary[i]];
    }
  }
  uint32_t* start = std::find(points, points + count, mesh.Corners[FaceBegin(mesh, polygon)]);
  std::rotate_copy(points, start == points + count ? points : start, points + count, out);
  return count;
}

// What the runs of faces before each give the mesh made again, and in all after the last.
struct GatheredRuns {
  std::vector<size_t> Polygons;
  std::vector<size_t> Corners;
  std::vector<size_t> Lines;
};

GatheredRuns CountGathered(const std::vector<uint32_t>& root, const LoopPool& loops,
                           const IndexedMesh& mesh) {
  const size_t runs = (FaceCount(mesh) + FacesARun - 1) / FacesARun;
  GatheredRuns before{std::vector<size_t>(runs + 1, 0), std::vector<size_t>(runs + 1, 0),
                      std::vector<size_t>(runs + 1, 0)};
  RunInRuns(FaceCount(mesh), FacesARun, [&](size_t begin, size_t end) {
    size_t polygons = 0;
    size_t corners = 0;
    size_t lines = 0;
    for (uint32_t f = static_cast<uint32_t>(begin); f < end; ++f) {
      if (IsPolygon(root, f)) {
        ++polygons;
        corners += IsMerged(root, loops, f)
                       ? static_cast<size_t>(__builtin_popcountll(LoopShape(loops, f)))
                       : FaceSize(mesh, f);
        lines += f < mesh.FaceLines.size() ? 1 : 0;
      }
    }
    const size_t run = begin / FacesARun + 1;
    before.Polygons[run] = polygons;
    before.Corners[run] = corners;
    before.Lines[run] = lines;
  });
  for (size_t run = 1; run <= runs; ++run) {
    before.Polygons[run] += before.Polygons[run - 1];
    before.Corners[run] += before.Corners[run - 1];
    before.Lines[run] += before.Lines[run - 1];
  }
  return before;
}

// Whether the point comes back to its very bytes from its position: all but a zero with stray
// bits do, as every other value is exactly a double's.
bool ComesBack(const Point3& point) {
  for (const Real48& r : {point.X, point.Y, point.Z}) {
    if (r.Bytes[0] == 0 && Real48Word(r) != 0) {
      return false;
    }
  }
  return true;
}

// The points a thread converts at a time: a mesh of no more converts them on the calling thread.
constexpr size_t PointsARun = 16384;

// The points of a run, in their room, made their positions.
void ToPositions(Point3* begin, Point3* end) {
  for (Point3* room = begin; room != end; ++room) {
    const Vec3 at = VectorOf(*room);
    new (room) Vec3(at);
  }
}

// The positions in the points' room made the points again.
void ToPoints(Point3* begin, Point3* end) {
  for (Point3* room = begin; room != end; ++room) {
    const Vec3 at = *std::launder(reinterpret_cast<Vec3*>(room));
    new (room)
        Point3{Real48FromItsDouble(at.X), Real48FromItsDouble(at.Y), Real48FromItsDouble(at.Z)};
  }
}

}  // namespace

void GatherMergedPolygons(const std::vector<uint32_t>& root, const LoopPool& loops,
                          IndexedMesh& mesh) {
  const GatheredRuns before = CountGathered(root, loops, mesh);
  // Of exactly the room they take.
  std::vector<uint32_t> corners;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> lines;
  ResizeOnReadyMemory(corners, before.Corners.back());
  ResizeOnReadyMemory(ends, before.Polygons.back());
  ResizeOnReadyMemory(lines, before.Lines.back());
  RunInRuns(FaceCount(mesh), FacesARun, [&](size_t begin, size_t end) {
    const size_t run = begin / FacesARun;
    size_t corner = before.Corners[run];
    size_t polygon = before.Polygons[run];
    size_t line = before.Lines[run];
    for (uint32_t f = static_cast<uint32_t>(begin); f < end; ++f) {
      if (!IsPolygon(root, f)) {
        continue;
      }
      if (IsMerged(root, loops, f)) {
        corner += WriteShape(mesh, loops, f, corners.data() + corner);
      } else {
        corner = static_cast<size_t>(std::copy(mesh.Corners.begin() + FaceBegin(mesh, f),
                                               mesh.Corners.begin() + mesh.FaceEnds[f],
                                               corners.begin() + static_cast<long>(corner)) -
                                     corners.begin());
      }
      ends[polygon++] = static_cast<uint32_t>(corner);
      if (f < mesh.FaceLines.size()) {
        lines[line++] = mesh.FaceLines[f];
      }
    }
  });
  mesh.Corners.swap(corners);
  mesh.FaceEnds.swap(ends);
  mesh.FaceLines.swap(lines);
}

void HoldPointsAsPositions(IndexedMesh& mesh, HeldPoints& held) {
  static_assert(sizeof(Vec3) == sizeof(Point3) && alignof(Vec3) <= alignof(Point3),
                "a position takes a point's room");
  std::vector<Point3>& points = mesh.Points;
  // Each run's points are looked at before any of them is changed, while they are in the cache.
  std::vector<uint8_t> changed((points.size() + PointsARun - 1) / PointsARun, 0);
  RunInRuns(points.size(), PointsARun, [&](size_t begin, size_t end) {
    if (std::all_of(points.begin() + begin, points.begin() + end, ComesBack)) {
      ToPositions(points.data() + begin, points.data() + end);
      changed[begin / PointsARun] = 1;
    }
  });
  if (std::find(changed.begin(), changed.end(), 0) == changed.end()) {
    held.Room.swap(points);
    if (!held.Room.empty()) {
      held.Positions = std::launder(reinterpret_cast<const Vec3*>(held.Room.data()));
    }
    return;
  }
  // A point would not come back: the runs changed are made points again.
  RunInRuns(points.size(), PointsARun, [&](size_t begin, size_t end) {
    if (changed[begin / PointsARun] != 0) {
      ToPoints(points.data() + begin, points.data() + end);
    }
  });
  held.Copy.resize(points.size());
  std::transform(points.begin(), points.end(), held.Copy.begin(), VectorOf);
  held.Positions = held.Copy.data();
}

void GiveBackPoints(HeldPoints& held, IndexedMesh& mesh) {
  if (held.Copy.empty()) {  // held in their room
    std::vector<Point3>& room = held.Room;
    RunInRuns(room.size(), PointsARun,
              [&](size_t begin, size_t end) { ToPoints(room.data() + begin, room.data() + end); });
    mesh.Points.swap(room);
  }
  held = HeldPoints{};
}
