#include "engine/mesh/edge_opposites.h"

#include <algorithm>

#include "engine/mesh/parallel_jobs.h"

namespace {

// The faces at each point of a run of points, in the order of the faces.
struct FacesAt {
  uint32_t First = 0;            // the run's first point
  uint32_t End = 0;              // and the point after its last
  std::vector<uint32_t> Starts;  // point First + p's faces are [Starts[p], Starts[p + 1])
  std::vector<uint32_t> Faces;
};

// Calls each(face, point) for every corner of a face taken whose point is in the run: each run
// reads all the corners, and keeps its own.
template <typename Each>
void CornersOfRun(const IndexedMesh& mesh, const std::vector<bool>& taken, const FacesAt& at,
                  Each&& each) {
  const uint32_t span = at.End - at.First;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (taken[f]) {
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        const uint32_t p = mesh.Corners[c] - at.First;
        if (p < span) {
          each(static_cast<uint32_t>(f), p);
        }
      }
    }
  }
}

// The number of faces at each point counted two places on, and summed: Starts[p + 1] is then
// where point p's faces go, and once they are there, where the next point's begin.
void CountFacesAt(const IndexedMesh& mesh, const std::vector<bool>& taken, FacesAt& at) {
  CornersOfRun(mesh, taken, at, [&at](uint32_t, uint32_t p) { ++at.Starts[p + 2]; });
  for (size_t p = 2; p < at.Starts.size(); ++p) {
    at.Starts[p] += at.Starts[p - 1];
  }
}

void FillFacesAt(const IndexedMesh& mesh, const std::vector<bool>& taken, FacesAt& at) {
  CornersOfRun(mesh, taken, at,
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
                      std::vector<uint32_t>& opposites, ManyLists& many) {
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

// The opposites of the edges coming into the points of one run.
ManyLists OppositesOfRun(const IndexedMesh& mesh, const FacesAt& at,
                         std::vector<uint32_t>& opposites) {
  ManyLists many;
  PointWork work;
  for (uint32_t p = 0; p < at.End - at.First; ++p) {
    work.Edges.clear();
    for (uint32_t k = at.Starts[p]; k < at.Starts[p + 1]; ++k) {
      work.Edges.push_back(EdgesOfFaceAt(mesh, at.Faces[k], at.First + p));
    }
    OppositesAtPoint(mesh, at.Faces.data() + at.Starts[p], work, opposites, many);
  }
  return many;
}

}  // namespace

EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken,
                                size_t runs) {
  EdgeOpposites opposites;
  opposites.Face.assign(mesh.Corners.size(), NoOpposite);
  // Each corner is the one coming into exactly one point, so the runs write apart. Their large
  // arrays are allocated here, on the calling thread, whose memory the merge reuses after.
  const size_t points = mesh.Points.size();
  // Each run reads every corner: no more of them than there are threads to share them, and one
  // for each 65536 points at most.
  if (runs == 0) {
    runs = std::max<size_t>(1, std::min((points + 65535) / 65536, JobThreads()));
  }
  runs = std::min(runs, std::max<size_t>(points, 1));
  std::vector<FacesAt> at(runs);
  for (size_t run = 0; run < runs; ++run) {
    at[run].First = static_cast<uint32_t>(run * points / runs);
    at[run].End = static_cast<uint32_t>((run + 1) * points / runs);
    at[run].Starts.assign(at[run].End - at[run].First + 2, 0);
  }
  RunJobs(runs, [&](size_t run) { CountFacesAt(mesh, taken, at[run]); });
  for (FacesAt& faces : at) {
    faces.Faces.resize(faces.Starts.back());
  }
  std::vector<ManyLists> many(runs);
  RunJobs(runs, [&](size_t run) {
    FillFacesAt(mesh, taken, at[run]);
    many[run] = OppositesOfRun(mesh, at[run], opposites.Face);
  });
  at.clear();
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
