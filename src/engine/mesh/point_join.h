// Joining the points of a mesh that coincide: STL repeats every corner, and other formats may
// hold a point twice. Points are the same when their values are, a zero with stray bits being
// any other zero.
#pragma once

#include <cstddef>

#include "engine/mesh/indexed_mesh.h"

struct JoinCounts {
  size_t Before = 0;  // points the mesh had
  size_t After = 0;   // distinct points its faces use
};

// Renumbers the corners onto one point for each distinct value that a face uses, in the order
// first used; points no face uses are dropped.
JoinCounts JoinCoincidentPoints(IndexedMesh& mesh);
