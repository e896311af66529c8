// How a face would grow in the first pass of merging were every face it tries still alone (a
// face not yet merged with any): the merges it would make, in order, each with the boundary,
// shape and plane it makes. That depends on the faces alone, not on what the pass has merged
// before, so it can be worked out ahead, side by side; the pass then takes each merge from it
// while the faces it tries are still alone, and tries for itself only those that are not.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mesh/merge_tries.h"

// The most merges a lone growth records: a polygon of more faces grows on by its own tries.
constexpr size_t MostLoneMerges = 32;

// Of each face, for the growths worked out side by side while the pass runs: whether the pass
// has merged it with another (or it takes no part), which the pass sets.
constexpr uint8_t MergedByPass = 1;
using MergeFlags = std::vector<std::atomic<uint8_t>>;

// Room for working out lone growths, kept from one to the next.
struct LoneRoom {
  std::vector<Vec3> Positions = std::vector<Vec3>(LongestLoop);
  uint32_t Faces[MostLoneMerges + 1];  // the faces of the polygon grown so far
};

// Appends the face's lone growth to record (a word each number, two each shape, eight each
// plane). A face that flags mark counts as not alone: the growth takes it to merge
// with none, which the pass tries for itself. The faces the growth merges, the face itself
// first, go to room.Faces; their number.
size_t RecordLoneGrowth(const MergeGround& ground, uint32_t face, const MergeFlags& flags,
                        LoneRoom& room, std::vector<uint32_t>& record);

// The lone growths of every face that takes part (root gives the others NoRoot), knowing no
// merge, one after another; start receives where each face's begins, or NoLoneGrowth.
constexpr uint32_t NoLoneGrowth = 0xFFFFFFFFu;
std::vector<uint32_t> RecordLoneGrowths(const MergeGround& ground,
                                        const std::vector<uint32_t>& root,
                                        std::vector<uint32_t>& start);

// One merge of a lone growth, read back. The neighbours are counted in the order the pass tries
// them: along the polygon's edges in order, the faces across each edge in order, each counted
// whether tried or not.
struct LoneMerge {
  uint32_t Neighbour = 0;  // the count of the neighbour merged, in that order
  Boundary Loop;           // the boundary made, in the record
  uint64_t Shape = 0;
  Plane Joined;
};

// A lone growth being read: the merges it has left, and whether after the last of them no
// neighbour alone can be merged (false when it was cut short at MostLoneMerges).
struct LoneGrowth {
  const uint32_t* Next = nullptr;
  size_t Left = 0;
  bool Ends = false;
};

LoneGrowth ReadLoneGrowth(const uint32_t* record);

// Takes the next merge from the growth (one must be left).
LoneMerge TakeLoneMerge(LoneGrowth& growth);
