#include "engine/mesh/edge_opposites.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include "engine/mesh/parallel_jobs.h"

namespace {

// The points are shared out in runs of 1 << Shift (the last one shorter), and the faces in as
// many blocks, each listed by the runs its corners' points are in.
struct Sharing {
  uint32_t Shift = 0;
  size_t Runs = 1;
  size_t Points = 0;
  size_t Faces = 0;
};

size_t BlockBegin(const Sharing& s, size_t block) {
  return block * s.Faces / s.Runs;
}

// As few runs as the shift allows that are no more than asked for.
Sharing ShareOut(size_t points, size_t faces, size_t runs) {
  Sharing s;
  s.Points = points;
  s.Faces = faces;
  if (points > 0) {
    while (((points - 1) >> s.Shift) + 1 > runs) {
      ++s.Shift;
    }
    s.Runs = ((points - 1) >> s.Shift) + 1;
  }
  return s;
}

// Calls each(face, run, listed) for every corner of a face of the block taken whose point is in
// a run; listed is true of the first of a face's corners in a row in one run, each of which lists
// the face once more in that run (and a face's listings in one run come one after another).
template <typename Each>
void CornersOfBlock(const IndexedMesh& mesh, const std::vector<bool>& taken, const Sharing& s,
                    size_t block, Each&& each) {
  for (size_t f = BlockBegin(s, block); f < BlockBegin(s, block + 1); ++f) {
    if (taken[f]) {
      size_t last = s.Runs;
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        const size_t run = mesh.Corners[c] >> s.Shift;
        if (run < s.Runs) {
          each(static_cast<uint32_t>(f), run, run != last);
          last = run;
        }
      }
    }
  }
}

// The faces listed in each run, one run's after another: of each block in order, the faces
// with corners at the run's points (those of several corners there, once or more, in a row).
struct Listings {
  UnsetVector Faces;
  std::vector<uint32_t> Next;     // of block b in run r, at b * runs + r: where its listings go
  std::vector<uint32_t> Starts;   // run r's are [Starts[r], Starts[r + 1])
  std::vector<uint32_t> Corners;  // and the corners at its points are these many
};

Listings CountListings(const IndexedMesh& mesh, const std::vector<bool>& taken, const Sharing& s) {
  const size_t runs = s.Runs;
  Listings l;
  l.Next.resize(runs * runs);
  std::vector<uint32_t> corners(runs * runs);
  // Counted apart from the other blocks' counts, not to share their cache lines.
  RunJobs(runs, [&](size_t block) {
    std::vector<uint32_t> listed(runs);
    std::vector<uint32_t> cornersIn(runs);
    CornersOfBlock(mesh, taken, s, block, [&](uint32_t, size_t run, bool listing) {
      ++cornersIn[run];
      listed[run] += listing;
    });
    std::copy(listed.begin(), listed.end(), l.Next.begin() + block * runs);
    std::copy(cornersIn.begin(), cornersIn.end(), corners.begin() + block * runs);
  });
  l.Starts.resize(runs + 1);
  l.Corners.resize(runs);
  uint32_t next = 0;
  for (size_t run = 0; run < runs; ++run) {
    l.Starts[run] = next;
    for (size_t block = 0; block < runs; ++block) {
      const uint32_t count = l.Next[block * runs + run];
      l.Next[block * runs + run] = next;
      next += count;
      l.Corners[run] += corners[block * runs + run];
    }
  }
  l.Starts[runs] = next;
  l.Faces.resize(next);
  return l;
}

// The block's faces listed in the runs, and its corners given no opposite until one is found.
void ListFaces(const IndexedMesh& mesh, const std::vector<bool>& taken, const Sharing& s,
               size_t block, Listings& l, UnsetVector& opposites) {
  // The last block's room goes on to the end of the corners, past any not in a face.
  const size_t end =
      block + 1 == s.Runs ? mesh.Corners.size() : FaceBegin(mesh, BlockBegin(s, block + 1));
  std::fill(opposites.begin() + static_cast<ptrdiff_t>(FaceBegin(mesh, BlockBegin(s, block))),
            opposites.begin() + static_cast<ptrdiff_t>(end), NoOpposite);
  uint32_t* const next = l.Next.data() + block * s.Runs;
  CornersOfBlock(mesh, taken, s, block, [&](uint32_t f, size_t run, bool listing) {
    if (listing) {
      l.Faces[next[run]++] = f;
    }
  });
}

// The faces at each point of a run of points, in the order of the faces.
struct FacesAt {
  uint32_t First = 0;          // the run's first point
  uint32_t End = 0;            // and the point after its last
  uint32_t* Starts = nullptr;  // point First + p's faces are [Starts[p], Starts[p + 1])
  uint32_t* Faces = nullptr;
};

// Calls each(face, point) for every corner of a face listed whose point is in the run.
template <typename Each>
void CornersOfRun(const IndexedMesh& mesh, const uint32_t* listed, size_t count, const FacesAt& at,
                  Each&& each) {
  const uint32_t span = at.End - at.First;
  uint32_t last = NoOpposite;
  for (size_t k = 0; k < count; ++k) {
    const uint32_t f = listed[k];
    if (f != last) {
      last = f;
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        const uint32_t p = mesh.Corners[c] - at.First;
        if (p < span) {
          each(f, p);
        }
      }
    }
  }
}

// The number of faces at each point counted two places on, and summed: Starts[p + 1] is then
// where point p's faces go, and once they are there, where the next point's begin.
void FindFacesAt(const IndexedMesh& mesh, const uint32_t* listed, size_t count, FacesAt& at) {
  const size_t starts = at.End - at.First + 2;
  std::fill(at.Starts, at.Starts + starts, 0);
  CornersOfRun(mesh, listed, count, at, [&at](uint32_t, uint32_t p) { ++at.Starts[p + 2]; });
  for (size_t p = 2; p < starts; ++p) {
    at.Starts[p] += at.Starts[p - 1];
  }
  CornersOfRun(mesh, listed, count, at,
               [&at](uint32_t f, uint32_t p) { at.Faces[at.Starts[p + 1]++] = f; });
}

// A face's edges at one of its points: the corner of the edge that comes in, from the point
// before, and the point the edge that goes out leads to.
struct EdgesAt {
  uint32_t InCorner;
  uint32_t OutPoint;
};

EdgesAt EdgesOfFaceAt(const IndexedMesh& mesh, uint32_t face, uint32_t point) {
  const size_t begin = FaceBegin(mesh, face);
  const size_t end = mesh.FaceEnds[face];
  size_t c = begin;
  while (mesh.Corners[c] != point) {
    ++c;
  }
  const size_t before = c == begin ? end - 1 : c - 1;
  const size_t after = c + 1 == end ? begin : c + 1;
  return EdgesAt{static_cast<uint32_t>(before), mesh.Corners[after]};
}

// The places of the edges at one point sorted by a point of theirs, a stable sort: at one point
// the places are in the order of the faces, and so stay the places of each run.
void SortPlaces(const std::vector<uint32_t>& pointOf, std::vector<uint32_t>& places) {
  places.resize(pointOf.size());
  for (uint32_t k = 0; k < pointOf.size(); ++k) {
    places[k] = k;
  }
  const auto before = [&pointOf](uint32_t a, uint32_t b) { return pointOf[a] < pointOf[b]; };
  if (places.size() > 16) {
    std::stable_sort(places.begin(), places.end(), before);
    return;
  }
  // The few faces at an ordinary point, sorted in place: stable_sort's buffer would cost more.
  for (size_t i = 1; i < places.size(); ++i) {
    const uint32_t place = places[i];
    size_t j = i;
    for (; j > 0 && before(place, places[j - 1]); --j) {
      places[j] = places[j - 1];
    }
    places[j] = place;
  }
}

// The opposites of the edges that come into one point (edges, with the faces at, from the faces
// at the point): the edges coming in from a point a meet the edges going out to a, all of them
// the same faces, so each run of them is looked up once and shares one list.
struct PointWork {
  std::vector<EdgesAt> Edges;
  std::vector<uint32_t> From;  // of each edge: the point its incoming edge comes from
  std::vector<uint32_t> To;    // and the point its outgoing edge leads to
  std::vector<uint32_t> ByFrom;
  std::vector<uint32_t> ByTo;
  std::vector<uint32_t> SortedTo;  // To in the order of ByTo, to halve
};

// The lists of several faces that one run of points makes, numbered from 0 in that run; flagged
// are the corners given one, whose numbers move up when the runs' lists are put together.
struct ManyLists {
  std::vector<uint32_t> Starts;
  std::vector<uint32_t> Faces;
  std::vector<uint32_t> Flagged;
};

void OppositesAtPoint(const IndexedMesh& mesh, const uint32_t* faces, PointWork& w,
                      UnsetVector& opposites, ManyLists& many) {
  const size_t n = w.Edges.size();
  w.From.resize(n);
  w.To.resize(n);
  for (size_t k = 0; k < n; ++k) {
    w.From[k] = mesh.Corners[w.Edges[k].InCorner];
    w.To[k] = w.Edges[k].OutPoint;
  }
  SortPlaces(w.From, w.ByFrom);
  SortPlaces(w.To, w.ByTo);
  w.SortedTo.resize(n);
  for (size_t k = 0; k < n; ++k) {
    w.SortedTo[k] = w.To[w.ByTo[k]];
  }
  for (size_t run = 0; run < n;) {
    const uint32_t from = w.From[w.ByFrom[run]];
    size_t end = run + 1;
    while (end < n && w.From[w.ByFrom[end]] == from) {
      ++end;
    }
    const auto first = std::lower_bound(w.SortedTo.begin(), w.SortedTo.end(), from);
    const auto last = std::upper_bound(first, w.SortedTo.end(), from);
    const size_t begin = static_cast<size_t>(first - w.SortedTo.begin());
    const size_t count = static_cast<size_t>(last - first);
    uint32_t opposite = NoOpposite;
    if (count == 1) {
      opposite = faces[w.ByTo[begin]];
    } else if (count > 1) {
      opposite = ManyOpposites | static_cast<uint32_t>(many.Starts.size());
      many.Starts.push_back(static_cast<uint32_t>(many.Faces.size()));
      for (size_t k = begin; k < begin + count; ++k) {
        many.Faces.push_back(faces[w.ByTo[k]]);
      }
    }
    for (size_t k = run; k < end; ++k) {
      const uint32_t corner = w.Edges[w.ByFrom[k]].InCorner;
      opposites[corner] = opposite;
      if (count > 1) {
        many.Flagged.push_back(corner);
      }
    }
    run = end;
  }
}

// At a point of a few faces, the edges coming in matched by looking through the edges going
// out: quicker than sorting them, and the same while no edge coming in meets several. False, with
// nothing written, when one does.
bool OppositesAtFewFaces(const IndexedMesh& mesh, const uint32_t* faces, const PointWork& w,
                         UnsetVector& opposites) {
  constexpr size_t Few = 16;
  const size_t n = w.Edges.size();
  if (n > Few) {
    return false;
  }
  uint32_t found[Few];
  for (size_t k = 0; k < n; ++k) {
    const uint32_t from = mesh.Corners[w.Edges[k].InCorner];
    found[k] = NoOpposite;
    for (size_t j = 0; j < n; ++j) {
      if (w.Edges[j].OutPoint == from) {
        if (found[k] != NoOpposite) {
          return false;
        }
        found[k] = faces[j];
      }
    }
  }
  for (size_t k = 0; k < n; ++k) {
    opposites[w.Edges[k].InCorner] = found[k];
  }
  return true;
}

// The opposites of the edges coming into the points of one run.
ManyLists OppositesOfRun(const IndexedMesh& mesh, const FacesAt& at, UnsetVector& opposites) {
  ManyLists many;
  PointWork work;
  for (uint32_t p = 0; p < at.End - at.First; ++p) {
    work.Edges.clear();
    for (uint32_t k = at.Starts[p]; k < at.Starts[p + 1]; ++k) {
      work.Edges.push_back(EdgesOfFaceAt(mesh, at.Faces[k], at.First + p));
    }
    const uint32_t* const faces = at.Faces + at.Starts[p];
    if (!OppositesAtFewFaces(mesh, faces, work, opposites)) {
      OppositesAtPoint(mesh, faces, work, opposites, many);
    }
  }
  return many;
}

// The room in which one run after another finds the faces at its points.
struct Room {
  UnsetVector Starts;
  UnsetVector Faces;
};

}  // namespace

EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken,
                                size_t runs) {
  EdgeOpposites opposites;
  const size_t points = mesh.Points.size();
  // Runs of many points, more of them than threads, to share the work out evenly.
  if (runs == 0) {
    runs = points <= 65536 ? 1 : std::min((points + 16383) / 16384, 4 * JobThreads());
  }
  const Sharing s = ShareOut(points, FaceCount(mesh), runs);
  // The large arrays are allocated here, on the calling thread, whose memory the merge reuses
  // after.
  Listings l = CountListings(mesh, taken, s);
  opposites.Face.resize(mesh.Corners.size());
  RunJobs(s.Runs, [&](size_t block) { ListFaces(mesh, taken, s, block, l, opposites.Face); });
  // A room for each thread, and no more of them than the room of the runs each in its own.
  const size_t mostCorners = *std::max_element(l.Corners.begin(), l.Corners.end());
  size_t rooms = std::min(JobThreads(), s.Runs);
  if (mostCorners > 0) {
    const size_t allCorners = std::accumulate(l.Corners.begin(), l.Corners.end(), size_t{0});
    rooms = std::max<size_t>(1, std::min(rooms, allCorners / mostCorners));
  }
  std::vector<Room> room(rooms);
  for (Room& r : room) {
    r.Starts.resize(std::min(points, size_t{1} << s.Shift) + 2);
    r.Faces.resize(mostCorners);
  }
  // Each corner is the one coming into exactly one point, so the runs write apart.
  std::vector<ManyLists> many(s.Runs);
  std::atomic<size_t> nextRun{0};
  RunJobs(rooms, [&](size_t r) {
    for (size_t run = nextRun++; run < s.Runs; run = nextRun++) {
      FacesAt at;
      at.First = static_cast<uint32_t>(run << s.Shift);
      at.End = static_cast<uint32_t>(std::min(points, (run + 1) << s.Shift));
      at.Starts = room[r].Starts.data();
      at.Faces = room[r].Faces.data();
      FindFacesAt(mesh, l.Faces.data() + l.Starts[run], l.Starts[run + 1] - l.Starts[run], at);
      many[run] = OppositesOfRun(mesh, at, opposites.Face);
    }
  });
  room.clear();
  l = Listings{};
  // The runs' lists one after the other, in the order of the points, as one run would make them.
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
