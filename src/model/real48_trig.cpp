// Sine and cosine of the 6-byte real, correctly rounded for practical arguments: the value is
// evaluated in a type of far more than 40 bits (113 where the compiler offers a quad type) and
// then rounded once to 40 bits, so only a true value within about 2^-70 of a rounding tie
// could round the other way.
#include <cmath>

#include "model/real48.h"
#include "model/real48_parts.h"

namespace {

#if defined(__SIZEOF_FLOAT128__)
using Wide = __float128;
constexpr bool HaveQuad = true;
constexpr int WideDigits = 113;
#else
using Wide = long double;
constexpr bool HaveQuad = false;
constexpr int WideDigits = 64;
#endif

Wide PowerOfTwo(int exponent) {
  Wide r = 1;
  for (; exponent > 0; --exponent) {
    r *= 2;
  }
  for (; exponent < 0; ++exponent) {
    r /= 2;
  }
  return r;
}

Wide ToWide(Real48 value) {
  Real48Parts p = Real48Split(value);
  Wide magnitude = static_cast<Wide>(p.Mantissa) * PowerOfTwo(p.Exponent);
  return p.Negative ? -magnitude : magnitude;
}

Real48 FromWide(Wide value) {
  if (value == 0) {
    return Real48{};
  }
  bool negative = value < 0;
  Wide magnitude = negative ? -value : value;
  // Scale into [2^(digits-1), 2^digits), where the integer conversion is exact.
  const Wide low = PowerOfTwo(WideDigits - 1);
  const Wide high = low * 2;
  int exponent = 0;
  while (magnitude < low) {
    magnitude *= 2;
    --exponent;
  }
  while (magnitude >= high) {
    magnitude /= 2;
    ++exponent;
  }
  return Real48Round40(negative, static_cast<Uint128>(magnitude), exponent);
}

// pi/2 in three parts of 60, 60 and 64 bits: k times either of the first two is exact for
// |k| < 2^53, so x - k*pi/2 loses nothing to cancellation.
struct HalfPiParts {
  Wide First, Second, Third;
};

const HalfPiParts& HalfPi() {
  static const HalfPiParts parts = {
      static_cast<Wide>(0xc90fdaa22168c23ULL) * PowerOfTwo(-59),
      static_cast<Wide>(0x9898cc51701b839ULL) * PowerOfTwo(-120),
      static_cast<Wide>(0xa252049c1114cf98ULL) * PowerOfTwo(-184),
  };
  return parts;
}

Wide SinSeries(Wide r) {
  Wide r2 = r * r, term = r, sum = r;
  for (int n = 1; n < 40; ++n) {
    term *= -r2 / static_cast<Wide>((2 * n) * (2 * n + 1));
    if (sum + term == sum) {
      break;
    }
    sum += term;
  }
  return sum;
}

Wide CosSeries(Wide r) {
  Wide r2 = r * r, term = 1, sum = 1;
  for (int n = 1; n < 40; ++n) {
    term *= -r2 / static_cast<Wide>((2 * n - 1) * (2 * n));
    if (sum + term == sum) {
      break;
    }
    sum += term;
  }
  return sum;
}

// x = k*pi/2 + r with |r| about pi/4 at most; the result is k mod 4 and r.
int Reduce(Wide x, Wide& r) {
  const HalfPiParts& h = HalfPi();
  Wide t = x * static_cast<Wide>(0.636619772367581343075535053490057448L);
  long long k = static_cast<long long>(t < 0 ? t - 0.5 : t + 0.5);
  Wide kw = static_cast<Wide>(k);
  r = ((x - kw * h.First) - kw * h.Second) - kw * h.Third;
  return static_cast<int>(((k % 4) + 4) % 4);
}

constexpr double ReductionLimit = 1073741824.0;  // 2^30

// Sine (cosine when phase is 1) of x: each quarter turn of phase moves the wave on by pi/2.
Real48 Wave(Real48 x, int phase) {
  double approx = Real48ToDouble(x);
  if (!HaveQuad || std::fabs(approx) >= ReductionLimit) {
    long double lx = static_cast<long double>(approx);
    return FromWide(static_cast<Wide>(phase == 0 ? std::sin(lx) : std::cos(lx)));
  }
  Wide r = 0;
  int quadrant = (Reduce(ToWide(x), r) + phase) % 4;
  switch (quadrant) {
    case 0:
      return FromWide(SinSeries(r));
    case 1:
      return FromWide(CosSeries(r));
    case 2:
      return FromWide(-SinSeries(r));
    default:
      return FromWide(-CosSeries(r));
  }
}

}  // namespace

Real48 Real48Sin(Real48 x) {
  return Wave(x, 0);
}
Real48 Real48Cos(Real48 x) {
  return Wave(x, 1);
}
