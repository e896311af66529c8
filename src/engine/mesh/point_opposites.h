// The opposites of the edges that come into the points of one run of points, from the faces at
// each point: the part of finding a mesh's opposites that looks at one point at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/indexed_mesh.h"

// The lists of several faces that one run of points makes, numbered from 0 in that run; flagged
// are the corners given one, whose numbers move up when the runs' lists are put together.
struct ManyLists {
  std::vector<uint32_t> Starts;
  std::vector<uint32_t> Faces;
  std::vector<uint32_t> Flagged;
};

// The opposites of the edges that come into each of the points [first, first + points), written
// at their corners: point first + p's faces are faces[starts[p]] to faces[starts[p + 1] - 1], in
// their order.
ManyLists OppositesAtPoints(const IndexedMesh& mesh, const uint32_t* starts, const uint32_t* faces,
                            uint32_t first, size_t points, UnsetVector& opposites);
