// The mesh made again from the polygons a merge has made of its faces, and from the positions
// in which it held the points meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/polygon_shape.h"

// Of a face that takes no part in merging: its root.
constexpr uint32_t NoRoot = 0xFFFFFFFFu;

// The mesh's faces with every merged polygon in its first face's place: root gives each face the
// first face of its polygon (or NoRoot), and loops each polygon of several faces its boundary and
// shape. The arrays are made again with exactly the room they take, which the arrays freed
// before can then give.
void GatherMergedPolygons(const std::vector<uint32_t>& root, const LoopPool& loops,
                          IndexedMesh& mesh);

// The points of a mesh held as their positions alone while its faces merge, in the points' own
// room (a position takes what a point takes): no second copy of them at the height of the
// merge's memory, and no new memory to fill. A mesh with a point that its position would not
// give back to the byte (a zero with stray bits) keeps its points beside a copy of them.
struct HeldPoints {
  std::vector<Point3> Room;         // the mesh's points, holding their positions meanwhile
  std::vector<Vec3> Copy;           // the positions, when the mesh keeps its points
  const Vec3* Positions = nullptr;  // of each point
};

// Holds the mesh's points as their positions.
void HoldPointsAsPositions(IndexedMesh& mesh, HeldPoints& held);

// Gives the mesh its points back, each to its very bytes, from the positions held.
void GiveBackPoints(HeldPoints& held, IndexedMesh& mesh);
