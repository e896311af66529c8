// A mesh read in pieces side by side, each from its own stretch of a text in file order, then
// put together in that order: a piece numbers its points from 0 and its lines from 1, and a
// corner counted from the end of the points read so far learns its point only when the points
// before the piece are known.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// A cache line of its own, as pieces are filled side by side.
struct alignas(64) MeshPiece {
  IndexedMesh Mesh;               // numbered within the piece
  std::vector<uint32_t> FromEnd;  // the places in Mesh.Corners whose point numbers are to be
                                  // counted on by the points before the piece
  long long PointsNeeded = 0;     // how many points must come before the piece for every
                                  // corner to name one read before it
  unsigned long Lines = 0;        // the lines of its stretch
};

// Empties the piece for another stretch, keeping its room.
void ClearMeshPiece(MeshPiece& piece);

// Appends the pieces' points and faces to the mesh in order, the mesh's faces lying on lines 1
// to `lines`, and counts their lines on; false, with the mesh then of no use, when a corner names
// a point that the text had not given before it, or the mesh would number more than it can.
// With sideBySide, the pieces are copied side by side; without, in turn on the calling thread
// (itself one of a batch of jobs, say).
bool AppendMeshPieces(IndexedMesh& mesh, unsigned long& lines, const std::vector<MeshPiece>& pieces,
                      bool sideBySide);
