#include "engine/mesh/edge_opposites.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <numeric>

#include "engine/mesh/parallel_jobs.h"
#include "engine/mesh/point_opposites.h"

namespace {

// The faces are looked through in blocks of these many, each marked with the runs of points its
// corners are in, one bit a run: a run reads only the blocks marked with it.
constexpr size_t BlockFaces = 1024;
constexpr size_t MostRuns = 64;
constexpr size_t BlocksAJob = 16;

// The points are shared out in runs of 1 << Shift (the last one shorter).
struct Sharing {
  uint32_t Shift = 0;
  size_t Runs = 1;
  size_t Points = 0;
};

// As few runs as the shift allows that are no more than asked for.
Sharing ShareOut(size_t points, size_t runs) {
  Sharing s;
  s.Points = points;
  if (points > 0) {
    while (((points - 1) >> s.Shift) + 1 > runs) {
      ++s.Shift;
    }
    s.Runs = ((points - 1) >> s.Shift) + 1;
  }
  return s;
}

// Of each block, the runs with a point at a corner of its faces taken; and of each run, the
// corners at its points.
struct Blocks {
  std::vector<uint64_t> Runs;
  std::vector<uint32_t> Corners;
};

size_t BlockEnd(const IndexedMesh& mesh, size_t block) {
  return std::min(FaceCount(mesh), (block + 1) * BlockFaces);
}

// The blocks' runs found, and every corner given no opposite until one is found.
Blocks MarkBlocks(const IndexedMesh& mesh, const std::vector<bool>& taken, const Sharing& s,
                  UnsetVector& opposites) {
  const size_t blocks = (FaceCount(mesh) + BlockFaces - 1) / BlockFaces;
  Blocks b;
  b.Runs.resize(blocks);
  std::vector<uint32_t> corners((blocks + BlocksAJob - 1) / BlocksAJob * s.Runs);
  const uint32_t* const at = mesh.Corners.data();
  RunInRuns(blocks, BlocksAJob, [&](size_t begin, size_t end) {
    std::vector<uint32_t> cornersIn(s.Runs);  // apart from the others', not to share cache lines
    for (size_t block = begin; block < end; ++block) {
      uint64_t runs = 0;
      for (size_t f = block * BlockFaces; f < BlockEnd(mesh, block); ++f) {
        if (!taken[f]) {
          continue;
        }
        const size_t last = mesh.FaceEnds[f];
        for (size_t c = FaceBegin(mesh, f); c < last; ++c) {
          const size_t run = at[c] >> s.Shift;
          if (run < s.Runs) {
            runs |= uint64_t{1} << run;
            ++cornersIn[run];
          }
        }
      }
      b.Runs[block] = runs;
    }
    std::fill(opposites.begin() + static_cast<ptrdiff_t>(FaceBegin(mesh, begin * BlockFaces)),
              opposites.begin() + mesh.FaceEnds[BlockEnd(mesh, end - 1) - 1], NoOpposite);
    std::copy(cornersIn.begin(), cornersIn.end(), corners.begin() + begin / BlocksAJob * s.Runs);
  });
  // Any corners after the last face's.
  std::fill(opposites.begin() + static_cast<ptrdiff_t>(FaceBegin(mesh, FaceCount(mesh))),
            opposites.end(), NoOpposite);
  b.Corners.resize(s.Runs);
  for (size_t k = 0; k < corners.size(); ++k) {
    b.Corners[k % s.Runs] += corners[k];
  }
  return b;
}

// The corners the runs would read, the blocks' corners once for each of their runs.
size_t CornersRead(const IndexedMesh& mesh, const Blocks& b) {
  size_t read = 0;
  for (size_t block = 0; block < b.Runs.size(); ++block) {
    const size_t corners =
        mesh.FaceEnds[BlockEnd(mesh, block) - 1] - FaceBegin(mesh, block * BlockFaces);
    read += corners * std::bitset<MostRuns>(b.Runs[block]).count();
  }
  return read;
}

// Runs twice as long, half as many: the runs of each block, and the corners at them, in pairs.
void Lengthen(Sharing& s, Blocks& b) {
  for (uint64_t& runs : b.Runs) {
    uint64_t paired = 0;
    for (size_t run = 0; run < s.Runs; run += 2) {
      paired |= ((runs >> run) & 3) != 0 ? uint64_t{1} << (run / 2) : 0;
    }
    runs = paired;
  }
  for (size_t run = 0; run < s.Runs; run += 2) {
    b.Corners[run / 2] = b.Corners[run] + (run + 1 < s.Runs ? b.Corners[run + 1] : 0);
  }
  ++s.Shift;
  s.Runs = (s.Runs + 1) / 2;
  b.Corners.resize(s.Runs);
}

// The faces at each point of a run of points, in the order of the faces.
struct FacesAt {
  uint32_t First = 0;          // the run's first point
  uint32_t End = 0;            // and the point after its last
  uint32_t* Starts = nullptr;  // point First + p's faces are [Starts[p], Starts[p + 1])
  uint32_t* Faces = nullptr;
};

// Calls each(face, point) for every corner of a face taken whose point is in the run, in the
// blocks marked with it.
template <typename Each>
void CornersOfRun(const IndexedMesh& mesh, const std::vector<bool>& taken, const Blocks& b,
                  size_t run, const FacesAt& at, Each&& each) {
  const uint32_t span = at.End - at.First;
  const uint32_t* const corners = mesh.Corners.data();
  for (size_t block = 0; block < b.Runs.size(); ++block) {
    if ((b.Runs[block] >> run & 1) == 0) {
      continue;
    }
    for (size_t f = block * BlockFaces; f < BlockEnd(mesh, block); ++f) {
      if (!taken[f]) {
        continue;
      }
      const size_t last = mesh.FaceEnds[f];
      for (size_t c = FaceBegin(mesh, f); c < last; ++c) {
        const uint32_t p = corners[c] - at.First;
        if (p < span) {
          each(static_cast<uint32_t>(f), p);
        }
      }
    }
  }
}

// The number of faces at each point counted two places on, and summed: Starts[p + 1] is then
// where point p's faces go, and once they are there, where the next point's begin.
void FindFacesAt(const IndexedMesh& mesh, const std::vector<bool>& taken, const Blocks& b,
                 size_t run, FacesAt& at) {
  const size_t starts = at.End - at.First + 2;
  std::fill(at.Starts, at.Starts + starts, 0);
  CornersOfRun(mesh, taken, b, run, at, [&at](uint32_t, uint32_t p) { ++at.Starts[p + 2]; });
  for (size_t p = 2; p < starts; ++p) {
    at.Starts[p] += at.Starts[p - 1];
  }
  CornersOfRun(mesh, taken, b, run, at,
               [&at](uint32_t f, uint32_t p) { at.Faces[at.Starts[p + 1]++] = f; });
}

// The room in which one run after another finds the faces at its points.
struct Room {
  UnsetVector Starts;
  UnsetVector Faces;
};

// A room for each thread, and no more of them than the room of the runs each in its own.
std::vector<Room> RoomsFor(const Sharing& s, const Blocks& b) {
  const size_t mostCorners = *std::max_element(b.Corners.begin(), b.Corners.end());
  size_t rooms = std::min(JobThreads(), s.Runs);
  if (mostCorners > 0) {
    const size_t allCorners = std::accumulate(b.Corners.begin(), b.Corners.end(), size_t{0});
    rooms = std::max<size_t>(1, std::min(rooms, allCorners / mostCorners));
  }
  std::vector<Room> room(rooms);
  for (Room& r : room) {
    r.Starts.resize(std::min(s.Points, size_t{1} << s.Shift) + 2);
    r.Faces.resize(mostCorners);
  }
  return room;
}

// The runs' lists one after the other, in the order of the points, as one run would make them.
void JoinLists(std::vector<ManyLists>& many, EdgeOpposites& opposites) {
  for (ManyLists& lists : many) {
    const uint32_t listsBefore = static_cast<uint32_t>(opposites.ManyStarts.size());
    const uint32_t facesBefore = static_cast<uint32_t>(opposites.ManyFaces.size());
    for (const uint32_t start : lists.Starts) {
      opposites.ManyStarts.push_back(facesBefore + start);
    }
    opposites.ManyFaces.insert(opposites.ManyFaces.end(), lists.Faces.begin(), lists.Faces.end());
    for (const uint32_t corner : lists.Flagged) {
      opposites.Face[corner] += listsBefore;
    }
    lists = ManyLists{};
  }
  opposites.ManyStarts.push_back(static_cast<uint32_t>(opposites.ManyFaces.size()));
}

}  // namespace

EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken,
                                size_t runs) {
  EdgeOpposites opposites;
  const size_t points = mesh.Points.size();
  // Runs of many points, more of them than threads, to share the work out evenly.
  if (runs == 0) {
    runs = points <= 65536 ? 1 : std::min((points + 16383) / 16384, 4 * JobThreads());
  }
  Sharing s = ShareOut(points, std::min(runs, MostRuns));
  // The large arrays are allocated here, on the calling thread, whose memory the merge reuses
  // after.
  opposites.Face.resize(mesh.Corners.size());
  Blocks b = MarkBlocks(mesh, taken, s, opposites.Face);
  // Where a mesh's points are scattered over its faces, each run would read most of them: no
  // more runs then than threads, as each reads them once.
  while (s.Runs > JobThreads() && CornersRead(mesh, b) > 2 * mesh.Corners.size()) {
    Lengthen(s, b);
  }
  std::vector<Room> room = RoomsFor(s, b);
  // Each corner is the one coming into exactly one point, so the runs write apart.
  std::vector<ManyLists> many(s.Runs);
  std::atomic<size_t> nextRun{0};
  RunJobs(room.size(), [&](size_t r) {
    for (size_t run = nextRun++; run < s.Runs; run = nextRun++) {
      FacesAt at;
      at.First = static_cast<uint32_t>(run << s.Shift);
      at.End = static_cast<uint32_t>(std::min(points, (run + 1) << s.Shift));
      at.Starts = room[r].Starts.data();
      at.Faces = room[r].Faces.data();
      FindFacesAt(mesh, taken, b, run, at);
      many[run] =
          OppositesAtPoints(mesh, at.Starts, at.Faces, at.First, at.End - at.First, opposites.Face);
    }
  });
  room.clear();
  b = Blocks{};
  JoinLists(many, opposites);
  return opposites;
}

size_t OppositeFaces(const EdgeOpposites& opposites, uint32_t corner, const uint32_t*& faces) {
  const uint32_t& face = opposites.Face[corner];
  if (face == NoOpposite) {
    return 0;
  }
  if ((face & ManyOpposites) == 0) {
    faces = &face;
    return 1;
  }
  const uint32_t list = face & ~ManyOpposites;
  faces = opposites.ManyFaces.data() + opposites.ManyStarts[list];
  return opposites.ManyStarts[list + 1] - opposites.ManyStarts[list];
}
