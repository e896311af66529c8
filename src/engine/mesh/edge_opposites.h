// The faces on the other side of each edge of a mesh's faces: those that go along it the other
// way, which is how neighbouring faces wound alike meet. Found once, so that merging faces looks
// up its neighbours rather than searching for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

struct EdgeOpposites {
  // Of each corner of a face taken: the one face that goes from the corner's next point to its
  // point, NoOpposite for none, ManyOpposites for several (in Many).
  std::vector<uint32_t> Face;
  // The corners with several, ascending, and where their faces start in ManyFaces (one more
  // start than corners).
  std::vector<uint32_t> ManyCorners;
  std::vector<uint32_t> ManyStarts;
  std::vector<uint32_t> ManyFaces;
};

constexpr uint32_t NoOpposite = 0xFFFFFFFFu;
constexpr uint32_t ManyOpposites = 0xFFFFFFFEu;

// The opposites of the corners of the faces that taken marks (one flag a face), among those
// faces alone; a face's corners must be distinct. Faces not taken have NoOpposite everywhere.
EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken);

// The faces opposite the corner's edge, in ascending order: their number, faces pointing to
// them (left alone when there are none).
size_t OppositeFaces(const EdgeOpposites& opposites, uint32_t corner, const uint32_t*& faces);
