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

int16_t To16(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

ScreenPoint ProjectPoint(const Point3& P) {
  static const Real48 Zero = Real48FromInt(0);
  Real48 f = Real48FromInt(1);
  if (!ParallelMode && P.Z != Zero) {
    f = ProjectionDepth / P.Z;
  }
  ScreenPoint s;
  s.X = To16(CenterX + RoundTo32(P.X * f));
  s.Y = To16(CenterY - RoundTo32(P.Y * f));
  return s;
}
