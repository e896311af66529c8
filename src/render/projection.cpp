#include "render/projection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/program_state.h"
#include "model/real48.h"

namespace {

// R: the nearest integer as a 32-bit number, halves away from zero.
int64_t RoundTo32(Real48 value) {
  const long rounded = Real48Round(value);
  return std::clamp<int64_t>(rounded, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max());
}

bool Fits16(int64_t value) {
  return value >= std::numeric_limits<int16_t>::min() &&
         value <= std::numeric_limits<int16_t>::max();
}

int16_t To16(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

// A coordinate times the factor 1 is the coordinate itself, with a zero of stray bits made six
// zero bytes as a product makes it: the multiplication is left out where the factor is 1.
Real48 TimesOne(Real48 value) {
  return value.Bytes[0] == 0 ? Real48{} : value;
}

}  // namespace

ScreenPoint ProjectPoint(const Point3& P) {
  return ProjectExactly(P).Rounded;
}

ExactPoint ProjectExactly(const Point3& P) {
  const bool byOne = ParallelMode || P.Z == Real48FromInt(0);
  const Real48 f = byOne ? Real48{} : ProjectionDepth / P.Z;
  const Real48 dx = byOne ? TimesOne(P.X) : P.X * f;
  const Real48 dy = byOne ? TimesOne(P.Y) : P.Y * f;
  const int64_t x = CenterX + RoundTo32(dx);
  const int64_t y = CenterY - RoundTo32(dy);
  ExactPoint e;
  e.X = static_cast<long double>(CenterX) + Real48ToDouble(dx);
  e.Y = static_cast<long double>(CenterY) - Real48ToDouble(dy);
  e.Rounded.X = To16(x);
  e.Rounded.Y = To16(y);
  // A rounding clamped to 32 bits lies far beyond 16 bits, so the two tests catch it too.
  e.Fits = Fits16(x) && Fits16(y);
  return e;
}
