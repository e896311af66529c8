// Decimal coordinates read as doubles that a later rounding to the 6-byte real takes correctly.
#pragma once

#include <string>

// The double next to the exact value of the decimal word (strtod's grammar) on the side whose
// last bit is odd, or the exact value when a double holds it: "rounding to odd". Rounding that
// double to 51 bits or fewer (the 6-byte real has 40) gives what rounding the exact
// decimal once would, where the nearest double could sit on a tie the decimal was not on and
// round twice ("1.0000000000027284841053187137451171875" lies just below the tie 1 + 3 * 2^-40,
// its nearest double on it). At most one unit in the last place from the nearest double.
double DecimalRoundedToOdd(const std::string& word);
