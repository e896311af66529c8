// Numbers as binary model files store them: little- or big-endian integers and IEEE floats, and
// floats taken into the 6-byte real by their bits.
#pragma once

#include <cstdint>

#include "model/real48.h"

uint32_t Uint32At(const uint8_t* bytes, bool bigEndian);
uint16_t Uint16At(const uint8_t* bytes, bool bigEndian);
uint64_t Uint64At(const uint8_t* bytes, bool bigEndian);
float FloatAt(const uint8_t* bytes, bool bigEndian);
double DoubleAt(const uint8_t* bytes, bool bigEndian);

// A binary number as a coordinate: false for a NaN or an infinity. Otherwise its exact value
// rounded once, and overRange set when that rounds beyond the largest an object holds (the value
// is then the largest).
bool CoordinateFromBinary(double number, Real48& value, bool& overRange);
