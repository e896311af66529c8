// The lone growths (lone_growth.h) of the faces just ahead of the first pass of merging, worked
// out on the other threads while the pass runs on one. Each is worked out knowing which faces
// the pass had merged by then, which it tells by flags: a face merged is tried by the pass
// itself, so a growth that counts it out follows the pass further. What the pass makes is the
// same whichever growths are ready when it comes to them, or none.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/mesh/lone_growth.h"

struct GrowthAhead;

// Runs pass, with the growths worked out ahead of it when the machine has cores to spare for
// them; root gives each face of ground's mesh its polygon, or NoRoot when it takes no part.
void RunWithGrowthAhead(const MergeGround& ground, const std::vector<uint32_t>& root,
                        const std::function<void(GrowthAhead*)>& pass);

// The flags for the pass to mark the faces it merges (or nullptr, when ahead is): it marks
// every face it merges, the polygon that grows and the one it takes in.
MergeFlags* FlagsOf(GrowthAhead* ahead);

// The face's lone growth, or nullptr when none was worked out (or ahead is nullptr). The pass
// asks for faces in ascending order, and never again for a face before the last it asked for.
const uint32_t* LoneGrowthOf(GrowthAhead* ahead, uint32_t face);
