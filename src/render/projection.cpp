#include "render/projection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/program_state.h"
#include "model/real48.h"
#include "model/real48_words.h"

namespace {

// The nearest integer, halves away from zero, as Real48Round gives it. A magnitude below 2^31,
// a screen's coordinates among them, is rounded here on its mantissa, without the call.
int64_t Rounded(Real48 value) {
  const real48_words::Parts p = real48_words::Unpack(Real48Word(value));
  const int power = p.Biased - 129;  // the value is the mantissa times 2^(power - 39)
  if (p.Biased == 0 || power < -1) {
    return 0;  // below one half
  }
  if (power > 30) {
    return Real48Round(value);
  }
  const int shift = real48_words::Bits - 1 - power;
  const auto magnitude = static_cast<int64_t>((p.Mantissa + (uint64_t{1} << (shift - 1))) >> shift);
  return p.Sign != 0 ? -magnitude : magnitude;
}

// R: the nearest integer as a 32-bit number, halves away from zero.
int64_t RoundTo32(Real48 value) {
  return std::clamp<int64_t>(Rounded(value), std::numeric_limits<int32_t>::min(),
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

namespace {

// X * f and Y * f, as the 6-byte products give them.
struct Offsets {
  Real48 DX, DY;
};

Offsets OffsetsOf(const Point3& P) {
  const bool byOne = ParallelMode || P.Z == Real48FromInt(0);
  const Real48 f = byOne ? Real48{} : ProjectionDepth / P.Z;
  return Offsets{byOne ? TimesOne(P.X) : P.X * f, byOne ? TimesOne(P.Y) : P.Y * f};
}

// The pixel of the offsets, and whether it needed no clamping.
bool RoundedPixel(const Offsets& o, ScreenPoint& pixel) {
  const int64_t x = CenterX + RoundTo32(o.DX);
  const int64_t y = CenterY - RoundTo32(o.DY);
  pixel.X = To16(x);
  pixel.Y = To16(y);
  // A rounding clamped to 32 bits lies far beyond 16 bits, so the two tests catch it too.
  return Fits16(x) && Fits16(y);
}

}  // namespace

ScreenPoint ProjectPoint(const Point3& P) {
  ScreenPoint pixel;
  RoundedPixel(OffsetsOf(P), pixel);
  return pixel;
}

bool ProjectFitting(const Point3& P, ScreenPoint& pixel) {
  return RoundedPixel(OffsetsOf(P), pixel);
}

ExactPoint ProjectExactly(const Point3& P) {
  const Offsets o = OffsetsOf(P);
  ExactPoint e;
  e.X = static_cast<long double>(CenterX) + Real48ToDouble(o.DX);
  e.Y = static_cast<long double>(CenterY) - Real48ToDouble(o.DY);
  e.Fits = RoundedPixel(o, e.Rounded);
  return e;
}
