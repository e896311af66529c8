// The mesh made again from the polygons a merge has made of its faces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/indexed_mesh.h"
#include "engine/mesh/merge_loops.h"

// Of a face that takes no part in merging: its root.
constexpr uint32_t NoRoot = 0xFFFFFFFFu;

// The mesh's faces with every merged polygon in its first face's place: root gives each face the
// first face of its polygon (or NoRoot), and loops each polygon of several faces its boundary and
// shape. The arrays are made again with exactly the room they take, which the arrays freed
// before can then give.
void GatherMergedPolygons(const std::vector<uint32_t>& root, const LoopPool& loops,
                          IndexedMesh& mesh);
