// What the decimal fuzz target does with one input, shared with the regression tests that replay
// the inputs it found: the bytes as one decimal number, brought into the 6-byte real the two ways
// the programs do, each against the exact reference of exact_real48.h. The editor's conversion
// of a typed value (Real48FromText) must give the reference's bytes; the tool's reading of a
// coordinate (ParseCoordinate, then Real48FromDouble, as import does) must take exactly the
// numbers of strtod's grammar that a double holds, refuse exactly those beyond the 6-byte range,
// and give the reference's bytes for the rest: the decimal rounded once. A difference aborts.
#pragma once

#include <cstdint>
#include <vector>

void ExerciseDecimal(const std::vector<uint8_t>& bytes);
