// Bringing doubles into the 6-byte real.
#pragma once

#include "model/real48.h"

// The largest magnitude a 6-byte real holds, (2 - 2^-39) * 2^126.
double LargestReal48();

// The 6-byte real nearest to value (ties to even), rounded once. value must be finite and at
// most LargestReal48() in magnitude; magnitudes below 2^-128 give 0.
Real48 Real48FromDouble(double value);
