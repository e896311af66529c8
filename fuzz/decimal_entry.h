// What the decimal fuzz target does with one input, shared with the regression tests that replay
// the inputs it found: the bytes as one number, brought into the 6-byte real every way the
// programs do, each against the exact reference of exact_real48.h. Real48FromText (a typed
// value) and Real48FromNumberText (a number in an exchange file, exponent and all) must give the
// reference's bytes, the latter take exactly the texts of its grammar and tell exactly those
// that round beyond the largest magnitude; Real48FromShortNumber, given the text with more of a
// line after it, must take a number that ends within the text and give the reference's bytes
// of it; Real48FromDouble must round the nearest double of the text as the reference rounds
// that double's exact value. A difference aborts.
#pragma once

#include <cstdint>
#include <vector>

void ExerciseDecimal(const std::vector<uint8_t>& bytes);
