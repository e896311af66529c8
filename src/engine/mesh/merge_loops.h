// The boundaries of the polygons that merging makes of several faces, all in one array, and the
// joining of two boundaries along the edges they share.
//
// A boundary is a loop of corners of the mesh (places in its Corners): each stands for its
// point, and the loop's edge from it to the next is the edge of its face that leaves it, so that
// the faces on the other side are that corner's opposites (edge_opposites.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/unset_vector.h"

// A loop longer than this (corners on straight sides included) is not merged further: it keeps
// the cost of a merge small.
constexpr size_t LongestLoop = 64;

// Each boundary is kept with its convex shape: the corners that are not on a straight side, a
// bit each (bit i for the i-th corner), as the merge that made it found them.
struct LoopPool {
  UnsetVector Corners;          // the boundaries, each in one run after its shape's two words
  std::vector<uint32_t> Start;  // of each face: where its polygon's boundary starts, NoLoop
                                // while it has none of its own
  std::vector<uint8_t> Size;    // of each face: the length of that boundary
  size_t Used = 0;              // words of the boundaries still held
};

constexpr uint32_t NoLoop = 0xFFFFFFFFu;

// A pool for this many faces, none with a boundary.
LoopPool LoopPoolFor(size_t faces);

// Gives the face the boundary (at most LongestLoop corners, not in the pool) and its shape, in
// place of any it had.
void SetLoop(LoopPool& pool, uint32_t face, const uint32_t* corners, size_t count, uint64_t shape);

// Takes the face's boundary away.
void DropLoop(LoopPool& pool, uint32_t face);

inline bool HasLoop(const LoopPool& pool, uint32_t face) {
  return pool.Start[face] != NoLoop;
}
inline const uint32_t* LoopCorners(const LoopPool& pool, uint32_t face) {
  return pool.Corners.data() + pool.Start[face];
}
inline uint64_t LoopShape(const LoopPool& pool, uint32_t face) {
  const uint32_t* words = pool.Corners.data() + pool.Start[face] - 2;
  return uint64_t{words[0]} | uint64_t{words[1]} << 32;
}

// The loops r and s, of corners whose points are pointOf[corner], joined along the edges they
// share into work (room for LongestLoop): r from the end of the shared run round to its start,
// then s from there back to the run's end, each corner the one whose edge leaves it in the
// joined loop. Their number; 0 when the loops share no edge, or not in one run, or the joined
// loop would be longer than LongestLoop or pass a point twice.
size_t JoinLoops(const uint32_t* pointOf, const uint32_t* r, size_t nr, const uint32_t* s,
                 size_t ns, uint32_t* work);
