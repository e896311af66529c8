#include "engine/mesh/point_opposites.h"

#include <algorithm>

namespace {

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
bool OppositesAtFewFaces(const IndexedMesh& mesh, const uint32_t* faces, size_t n, uint32_t point,
                         UnsetVector& opposites) {
  constexpr size_t Few = 16;
  if (n > Few) {
    return false;
  }
  uint32_t in[Few];
  uint32_t from[Few];
  uint32_t to[Few];
  for (size_t k = 0; k < n; ++k) {
    const EdgesAt edges = EdgesOfFaceAt(mesh, faces[k], point);
    in[k] = edges.InCorner;
    from[k] = mesh.Corners[edges.InCorner];
    to[k] = edges.OutPoint;
  }
  uint32_t found[Few];
  bool several = false;
  for (size_t k = 0; k < n; ++k) {
    uint32_t face = NoOpposite;
    uint32_t matches = 0;
    // Without a branch on a match, which no guess foresees.
    for (size_t j = 0; j < n; ++j) {
      const bool match = to[j] == from[k];
      matches += match;
      face = match ? faces[j] : face;
    }
    several = several || matches > 1;
    found[k] = face;
  }
  if (several) {
    return false;
  }
  for (size_t k = 0; k < n; ++k) {
    opposites[in[k]] = found[k];
  }
  return true;
}

}  // namespace

ManyLists OppositesAtPoints(const IndexedMesh& mesh, const uint32_t* starts, const uint32_t* faces,
                            uint32_t first, size_t points, UnsetVector& opposites) {
  ManyLists many;
  PointWork work;
  for (uint32_t p = 0; p < points; ++p) {
    const uint32_t* const at = faces + starts[p];
    const size_t n = starts[p + 1] - starts[p];
    if (!OppositesAtFewFaces(mesh, at, n, first + p, opposites)) {
      work.Edges.clear();
      for (size_t k = 0; k < n; ++k) {
        work.Edges.push_back(EdgesOfFaceAt(mesh, at[k], first + p));
      }
      OppositesAtPoint(mesh, at, work, opposites, many);
    }
  }
  return many;
}
