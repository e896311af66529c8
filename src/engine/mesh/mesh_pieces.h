// A mesh read in pieces side by side, each from its own stretch of a text in file order, then
// put together in that order: a piece numbers its points from 0 and its lines from 1, and a
// corner counted from the end of the points read so far learns its point only when the points
// before the piece are known.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

// A cache line of its own, as pieces are filled side by side.
struct alignas(64) MeshPiece {
  IndexedMesh Mesh;               // numbered within the piece
  std::vector<uint32_t> FromEnd;  // the places in Mesh.Corners whose point numbers are to be
                                  // counted on by the points before the piece
  size_t PlainPoints = 0;         // points counted beside Mesh's, not kept, while pieces are
                                  // only counted
  long long PointsNeeded = 0;     // how many points must come before the piece for every
                                  // corner to name one read before it
  unsigned long Lines = 0;        // the lines of its stretch
};

// Empties the piece for another stretch, keeping its room.
void ClearMeshPiece(MeshPiece& piece);

// Reads pieces 0 to count - 1 side by side, each by read(piece, room) into rooms[room] (emptied
// first), and appends each to the mesh as soon as those before it are, in order, while later
// ones are read: as many are held at a time as there are rooms, each room reused. The mesh's
// faces lie on lines 1 to `lines`, counted on by the pieces'. False, with the mesh then of no
// use, as soon as a piece cannot be read, a corner names a point that the text had not given
// before it, or the mesh would number more than it can.
bool ReadMeshPieces(size_t count, std::vector<MeshPiece>& rooms,
                    const std::function<bool(size_t piece, size_t room)>& read, IndexedMesh& mesh,
                    unsigned long& lines);

// Reads pieces side by side as ReadMeshPieces does, but only counts them on in order, up to the
// one that holds face `face` of them all (counted from 0): false as soon as one of those cannot
// be read or names a point not given before it. `line` is the line that face starts on, 0 when
// the pieces hold fewer faces.
bool CountMeshPieces(size_t count, std::vector<MeshPiece>& rooms,
                     const std::function<bool(size_t piece, size_t room)>& read, size_t face,
                     unsigned long& line);
