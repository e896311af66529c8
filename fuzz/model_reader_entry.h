// What the model-reader fuzz target does with one input, shared with the regression tests that
// replay the inputs it found: the bytes as a model file, read as import reads one (its format
// known by its content: OBJ, OFF, STL of both kinds, PLY of three), fitted with and without
// merging and, when that is taken, brought into an object, exported as OBJ and read back, which
// must give the very same object. A refusal must say why; a fault aborts.
#pragma once

#include <cstdint>
#include <vector>

void ExerciseModelReader(const std::vector<uint8_t>& bytes);
