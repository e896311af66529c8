// The first pass of merging (face_merge.h) made over a mesh's rows of faces (face_rows.h) side
// by side: each row's faces grown in order on one thread, each row a little behind the row
// before it, so that a polygon growing in one row meets the polygons of the row before it as
// the pass in order would have left them.
//
// That it did is not taken on trust. Each face carries the last row that changed it and the last
// that read it; a growth that reads a face a later row changed, or changes one a later row read
// or changed, or whose change a later row read before the growth was done, shows the rows met out
// of their order. Then nothing of the pass is kept and it is left to be made in order. Otherwise
// every face was read and changed in the order the pass in order takes, and the polygons are the
// same to the last corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/mesh/face_rows.h"
#include "engine/mesh/merge_loops.h"
#include "engine/mesh/merge_tries.h"

// The most rows the pass is made over (a face's marks are of 16 bits).
constexpr size_t MostRows = 65534;

// How far behind the row before it, in faces, each row grows: a polygon's growth that reaches
// further ahead in the row after it ends the pass in rows.
constexpr uint32_t RowLag = 8;

// Makes the first pass over the rows on this many threads, each row lag faces behind the one
// before it: whether it was made, and merged anything (merged). When it was not, root and loops
// are as they were: every face that takes part its own root, no boundary held.
bool FirstPassInRows(const MergeGround& ground, const FaceRows& rows, size_t threads,
                     std::vector<uint32_t>& root, LoopPool& loops, bool& merged,
                     uint32_t lag = RowLag);
