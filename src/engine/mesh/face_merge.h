// Merging neighbouring faces that lie in one plane into convex polygons that an object holds:
// a triangulated cube becomes six squares, while an icosahedron stays twenty triangles.
#pragma once

#include "engine/mesh/indexed_mesh.h"

// Faces are neighbours when one goes along an edge from a to b and the other from b to a, so
// both are wound the same way; they are merged when every point of the two lies within
// tolerance of one plane, they face the same way, and together they make a convex polygon of at
// most MaxPoints corners (corners on a straight side not counted, and left out of the polygon).
// No merge is tried across an edge that more than 64 faces go along the other way (repeated
// faces, pages on one spine): merging then takes a time that grows as the faces do, whatever
// their shape. The points of mesh must be joined. A merged polygon takes the place and line of its
// first face; every face merged with none is kept as it is, corners and all. Merging goes on until
// no two polygons can be merged. Returns the number of polygons.
//
// The first pass may take merges from the growths of faces alone worked out ahead
// (lone_growth.h): as the machine allows, never, or every face's before the pass knowing no
// merge, when the pass finds many a growth's neighbour merged already. As the machine allows, a
// large mesh whose faces lie in rows is first grown over its rows side by side (row_pass.h);
// InRows grows any mesh so on four threads whatever the machine, when its faces lie in rows, and
// as the machine allows when they do not or the rows meet out of order. The polygons are the
// same whichever.
enum class GrowthsAhead { AsTheMachineAllows, Never, AllBeforeThePass, InRows };
size_t MergeCoplanarFaces(IndexedMesh& mesh, double tolerance,
                          GrowthsAhead ahead = GrowthsAhead::AsTheMachineAllows);
