// The faces on the other side of each edge of a mesh's faces: those that go along it the other
// way, which is how neighbouring faces wound alike meet. Found once, so that merging faces looks
// up its neighbours rather than searching for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/unset_vector.h"

struct EdgeOpposites {
  // Of each corner of a face taken: the one face that goes from the corner's next point to its
  // point, NoOpposite for none, or ManyOpposites with the number of the list of several (in
  // ManyStarts and ManyFaces). The corners along one edge share its list, so that the lists take
  // no more room than the corners whatever the faces' shape.
  UnsetVector Face;
  std::vector<uint32_t> ManyStarts;  // where each list starts in ManyFaces, and one more start
  std::vector<uint32_t> ManyFaces;
};

constexpr uint32_t NoOpposite = 0xFFFFFFFFu;
constexpr uint32_t ManyOpposites = 0x80000000u;  // a flag over a list's number

// The opposites of the corners of the faces that taken marks (one flag a face), among those
// faces alone; a face's corners must be distinct. Faces not taken have NoOpposite everywhere.
// The time grows as the corners do (times the logarithm of the most faces at one point), whether
// the faces are repeated, fanned round one point or anything else. The points are shared out in
// runs of a power of two points, at most that many (fewer where the points are scattered over
// the faces), found side by side (0: a few a thread, for a mesh of many points); the opposites
// are the same however they are shared.
EdgeOpposites FindEdgeOpposites(const IndexedMesh& mesh, const std::vector<bool>& taken,
                                size_t runs = 0);

// The faces opposite the corner's edge, in ascending order: their number, faces pointing to
// them (left alone when there are none).
size_t OppositeFaces(const EdgeOpposites& opposites, uint32_t corner, const uint32_t*& faces);
