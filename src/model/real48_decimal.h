// The exact conversion of a decimal number to the 6-byte real, shared by every text form that
// the Real48 implementation files read. Internal to them.
#pragma once

#include <string_view>

#include "model/real48.h"

// (-1)^negative * mantissa * 10^exponent rounded once, as every result is (real48.h). mantissa
// is decimal digits with at most one point among them, any number of them; exponent may be
// any value. overRange is set when the value rounds to a magnitude beyond the largest, which is
// then the result (saturated); it is cleared otherwise.
Real48 Real48FromDecimal(bool negative, std::string_view mantissa, long long exponent,
                         bool& overRange);
