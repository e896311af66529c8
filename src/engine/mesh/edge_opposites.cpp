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

void NoteMany(EdgeOpposites& opposites, uint32_t corner, const uint32_t* faces, size_t count) {
  opposites.ManyCorners.push_back(corner);
  opposites.ManyStarts.push_back(static_cast<uint32_t>(opposites.ManyFaces.size()));
  opposites.ManyFaces.insert(opposites.ManyFaces.end(), faces, faces + count);
}

// The lists of the corners with several opposites, in the order of the corners.
void SortMany(EdgeOpposites& opposites) {
  const size_t count = opposites.ManyCorners.size();
  std::vector<uint32_t> order(count);
  for (uint32_t i = 0; i < count; ++i) {
    order[i] = i;
  }
  std::sort(order.begin(), order.end(), [&opposites](uint32_t a, uint32_t b) {
    return opposites.ManyCorners[a] < opposites.ManyCorners[b];
  });
  EdgeOpposites sorted;
  for (uint32_t i : order) {
    const uint32_t start = opposites.ManyStarts[i];
    const uint32_t end = i + 1 < count ? opposites.ManyStarts[i + 1]
                                       : static_cast<uint32_t>(opposites.ManyFaces.size());
    NoteMany(sorted, opposites.ManyCorners[i], opposites.ManyFaces.data() + start, end - start);
  }
  opposites.ManyCorners.swap(sorted.ManyCorners);
  opposites.ManyStarts.swap(sorted.ManyStarts);
  opposites.ManyFaces.swap(sorted.ManyFaces);
  opposites.ManyStarts.push_back(static_cast<uint32_t>(opposites.ManyFaces.size()));
}

}  // namespace

EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken) {
  const FacesAt at = FacesAtPoints(mesh, taken);
  EdgeOpposites opposites;
  opposites.Face.assign(mesh.Corners.size(), NoOpposite);
  // At each point, each edge coming in from a point a is met by the edges going out to a.
  std::vector<EdgesAt> edges;
  std::vector<uint32_t> found;
  for (uint32_t point = 0; point < mesh.Points.size(); ++point) {
    edges.clear();
    for (uint32_t k = at.Starts[point]; k < at.Starts[point + 1]; ++k) {
      edges.push_back(EdgesOfFaceAt(mesh, at.Faces[k], point));
    }
    for (const EdgesAt& in : edges) {
      const uint32_t from = mesh.Corners[in.InCorner];
      found.clear();
      for (size_t k = 0; k < edges.size(); ++k) {
        if (edges[k].OutPoint == from) {
          found.push_back(at.Faces[at.Starts[point] + k]);
        }
      }
      if (found.size() == 1) {
        opposites.Face[in.InCorner] = found[0];
      } else if (found.size() > 1) {
        opposites.Face[in.InCorner] = ManyOpposites;
        NoteMany(opposites, in.InCorner, found.data(), found.size());
      }
    }
  }
  SortMany(opposites);
  return opposites;
}

size_t OppositeFaces(const EdgeOpposites& opposites, uint32_t corner, const uint32_t*& faces) {
  const uint32_t& face = opposites.Face[corner];
  if (face == NoOpposite) {
    return 0;
  }
  if (face != ManyOpposites) {
    faces = &face;
    return 1;
  }
  const auto at =
      std::lower_bound(opposites.ManyCorners.begin(), opposites.ManyCorners.end(), corner) -
      opposites.ManyCorners.begin();
  faces = opposites.ManyFaces.data() + opposites.ManyStarts[at];
  return opposites.ManyStarts[at + 1] - opposites.ManyStarts[at];
}
