// Joining the points of a mesh that coincide: STL repeats every corner, and other formats may
// hold a point twice. Points are the same when their values are, a zero with stray bits being
// any other zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"

struct JoinCounts {
  size_t Before = 0;  // points the mesh had
  size_t After = 0;   // distinct points its faces use
};

// Renumbers the corners onto one point for each distinct value that a face uses, in the order
// first used; points no face uses are dropped.
JoinCounts JoinCoincidentPoints(IndexedMesh& mesh);

// Joining as a reader adds the points, for a format that repeats every corner (STL): the repeats
// never take room, which is most of such a model's. The same points and numbers as joining after.
struct PointTable {
  std::vector<uint32_t> Slots;  // the mesh's points by hash, open addressing
};

// Appends a corner of the point to the mesh, and the point (with over, whether a coordinate was
// rounded beyond the range) only when the mesh has none of its value yet.
void AddJoinedCorner(IndexedMesh& mesh, PointTable& table, const Point3& point, bool over);

// Gives the table room for this many points of the mesh at once, so that it is not filled anew
// each time they outgrow it; the points and numbers are the same.
void ReservePointTable(const IndexedMesh& mesh, PointTable& table, size_t points);

// The point's hash in the table, which threads may work out ahead of adding its corners.
uint64_t JoinHash(const Point3& point);

// The same as AddJoinedCorner, with the point's JoinHash given.
void AddJoinedCorner(IndexedMesh& mesh, PointTable& table, const Point3& point, uint64_t hash,
                     bool over);

// Starts fetching the slot that a corner of the point of this JoinHash looks at first, a few
// corners ahead of adding it: the slots of a large table lie anywhere in memory.
void PrefetchJoinedCorner(const PointTable& table, uint64_t hash);
