// What the object-file fuzzer does with one input, shared with the regression tests that replay
// the inputs it found.
#pragma once

#include <cstdint>
#include <vector>

// Takes the bytes as an object file: the editor's load rule, the tool's report, and, when the
// rule accepts them, the viewer, which draws the object outlined and filled in perspective and
// in parallel, then runs one step of the automatic rotation. ProjectionDepth is the load's
// (half the centroid's Z), or, when the input goes on past the record, the six bytes after it,
// which a load ignores.
void ExerciseObjectFile(const std::vector<uint8_t>& bytes);
