#include "engine/mesh/edge_opposites.h"

#include <algorithm>

namespace {

// The faces at each point, in the order of the faces.
struct FacesAt {
  std::vector<uint32_t> Starts;  // point p's faces are [Starts[p], Starts[p + 1])
  std::vector<uint32_t> Faces;
};

FacesAt FacesAtPoints(const IndexedMesh& mesh, const std::vector<bool>& taken) {
  FacesAt at;
  at.Starts.assign(mesh.Points.size() + 1, 0);
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (taken[f]) {
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        ++at.Starts[mesh.Corners[c] + 1];
      }
    }
  }
  for (size_t p = 0; p < mesh.Points.size(); ++p) {
    at.Starts[p + 1] += at.Starts[p];
  }
  at.Faces.resize(at.Starts.back());
  std::vector<uint32_t> filled(at.Starts.begin(), at.Starts.end() - 1);
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    if (taken[f]) {
      for (size_t c = FaceBegin(mesh, f); c < mesh.FaceEnds[f]; ++c) {
        at.Faces[filled[mesh.Corners[c]]++] = static_cast<uint32_t>(f);
      }
    }
  }
  return at;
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

void OppositesAtPoint(const IndexedMesh& mesh, const uint32_t* faces, PointWork& w,
                      EdgeOpposites& opposites) {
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
      opposite = ManyOpposites | static_cast<uint32_t>(opposites.ManyStarts.size());
      opposites.ManyStarts.push_back(static_cast<uint32_t>(opposites.ManyFaces.size()));
      for (size_t k = begin; k < begin + count; ++k) {
        opposites.ManyFaces.push_back(faces[w.ByTo[k]]);
      }
    }
    for (size_t k = run; k < end; ++k) {
      opposites.Face[w.Edges[w.ByFrom[k]].InCorner] = opposite;
    }
    run = end;
  }
}

}  // namespace

EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken) {
  const FacesAt at = FacesAtPoints(mesh, taken);
  EdgeOpposites opposites;
  opposites.Face.assign(mesh.Corners.size(), NoOpposite);
  PointWork work;
  for (uint32_t point = 0; point < mesh.Points.size(); ++point) {
    work.Edges.clear();
    for (uint32_t k = at.Starts[point]; k < at.Starts[point + 1]; ++k) {
      work.Edges.push_back(EdgesOfFaceAt(mesh, at.Faces[k], point));
    }
    OppositesAtPoint(mesh, at.Faces.data() + at.Starts[point], work, opposites);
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
