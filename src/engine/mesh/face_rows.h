// The rows of a mesh whose faces come as a grid's do, row after row: each face of a row shares
// an edge with the one before it, and the rows are of one length, so that a face's neighbours in
// the rows either side lie about as far into them as it lies into its own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/edge_opposites.h"
#include "engine/mesh/indexed_mesh.h"

// The first face of each row, and one past the last face of the last.
struct FaceRows {
  std::vector<uint32_t> Starts;
};

inline size_t RowCount(const FaceRows& rows) {
  return rows.Starts.empty() ? 0 : rows.Starts.size() - 1;
}

// The mesh's rows: runs of faces, each after the first sharing an edge with the face before it
// (by opposites, which hold the faces that take part), when at least nine faces in ten lie in
// rows within a fiftieth of the middle row's length, of shortest faces or more, and there are
// at least two and at most most of them; no rows otherwise.
FaceRows FindFaceRows(const IndexedMesh& mesh, const EdgeOpposites& opposites, size_t shortest,
                      size_t most);
