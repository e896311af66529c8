// The model's triangles handed to the outside simplifier, and simplified again over only the
// points a simplification uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

struct Triangles {
  std::vector<uint32_t> Corners;
  std::vector<float> Positions;  // x, y, z of every point of the mesh
};

// The faces of the mesh as triangles, fanned from each face's first corner.
Triangles TrianglesOf(const IndexedMesh& mesh);

// At most target triangles of `from`, by the simplifier that keeps the surface's shape (false:
// nothing when it stops short of the target) or by the one that reaches any count (true).
std::vector<uint32_t> Simplify(const std::vector<uint32_t>& from, const Triangles& t, size_t target,
                               bool sloppy);

// At most target triangles of `from`, keeping the surface's shape where the simplifier can reach
// the target so, and by any means where it cannot.
std::vector<uint32_t> Simplify(const Triangles& t, const std::vector<uint32_t>& from,
                               size_t target);

// Triangles over only the points they use, numbered in their order in the model: a small
// simplification of a large model is simplified again over its own few points, not over all
// the model's, for which the simplifier would make room at every try. Original gives each
// point's number in the model.
struct OwnPoints {
  Triangles Shape;
  std::vector<uint32_t> Original;
};

// The own points of the corners, and of the points `also` names.
OwnPoints OwnPointsOf(const Triangles& t, const std::vector<uint32_t>& corners,
                      const std::vector<uint32_t>& also = {});

// The corners of a simplification over the own points, in the model's numbers.
std::vector<uint32_t> InModel(const OwnPoints& own, std::vector<uint32_t> corners);

// The same as Simplify(t, from, target), over only the points its result can depend on.
std::vector<uint32_t> SimplifyPart(const Triangles& t, const std::vector<uint32_t>& from,
                                   size_t target);
