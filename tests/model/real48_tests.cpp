#include "model/real48.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "model/real48_test_util.h"

namespace {

// (2^40 - 1) * 2^87, about 1.7 * 10^38: the highest exponent byte, every fraction bit set and the
// sign bit clear.
const char* const Largest = "FF FF FF FF FF 7F";
const char* const LargestNegative = "FF FF FF FF FF FF";
const char* const Smallest = "01 00 00 00 00 00";  // 2^-128
const char* const ZeroBytes = "00 00 00 00 00 00";

// 2^power, built from its bytes so that the tests do not lean on the arithmetic under test.
Real48 PowerOfTwo(int power) {
  // The leading 1 of the mantissa is implied, so a power of two has only its exponent byte set,
  // with 129 standing for 2^0. The power must lie in -128 to 126: -129 would give exponent byte 0,
  // which means zero, and 127 would wrap to the same byte.
  Real48 r;
  r.Bytes[0] = static_cast<uint8_t>(129 + power);
  return r;
}

// (1 + fraction / 2^39) * 2^power with the given sign.
Real48 Make(bool negative, uint64_t fraction, int power) {
  Real48 r = PowerOfTwo(power);
  // Byte 1 takes the lowest eight bits of the fraction and byte 5 the top seven, so the fraction
  // must be below 2^39. Make(false, 1, 0) is 1 + 2^-39, stored as 81 01 00 00 00 00.
  for (int i = 1; i < 6; ++i) {
    r.Bytes[i] = static_cast<uint8_t>(fraction >> (8 * (i - 1)));
  }
  // The sign shares byte 5 with the fraction, so it goes in after the loop, which would otherwise
  // overwrite it.
  r.Bytes[5] = static_cast<uint8_t>((r.Bytes[5] & 0x7F) | (negative ? 0x80 : 0));
  return r;
}

TEST(Real48, ByteTableBothWays) {
  struct Case {
    const char* Text;
    double Value;  // 0 where the text's value is not exactly a 6-byte value
    const char* Hex;
  };
  const Case cases[] = {
      {"0", 0, "00 00 00 00 00 00"},
      {"0.5", 0.5, "80 00 00 00 00 00"},
      {"1", 1, "81 00 00 00 00 00"},
      {"2", 2, "82 00 00 00 00 00"},
      {"4.5", 4.5, "83 00 00 00 00 10"},
      {"10", 10, "84 00 00 00 00 20"},
      {"-10", -10, "84 00 00 00 00 A0"},
      {"-17", -17, "85 00 00 00 00 88"},
      {"-1", -1, "81 00 00 00 00 80"},
      {"1.1", 0, "81 CD CC CC CC 0C"},
      {"0.017453292519945762", 0, "7B 95 12 35 FA 0E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexOf(Real48FromText(c.Text)), c.Hex) << c.Text;
    if (c.Value != 0) {
      EXPECT_EQ(Real48ToDouble(R48Hex(c.Hex)), c.Value) << c.Text;
    }
  }
  // The nearest 40-bit value can be off by half a last place, 2^-40 or about 9.1e-13, which the
  // tolerance just covers.
  EXPECT_NEAR(Real48ToDouble(R48Hex("81 CD CC CC CC 0C")), 1.1, 1e-12);
}

TEST(Real48, ZeroExponentIsZeroWhateverFollowsAndKeepsItsBytes) {
  for (const char* hex : {"00 00 00 00 00 80", "00 12 34 56 78 9A", "00 FF FF FF FF FF"}) {
    Real48 r = R48Hex(hex);
    EXPECT_EQ(Real48ToDouble(r), 0.0) << hex;
    EXPECT_TRUE(r == Real48{}) << hex;
    EXPECT_FALSE(r < Real48{} || r > Real48{}) << hex;
    uint8_t back[6];
    Real48ToBytes(r, back);
    EXPECT_EQ(HexOf(Real48FromBytes(back)), hex);
    // Arithmetic on such a zero yields the plain zero.
    EXPECT_EQ(HexOf(r + r), ZeroBytes) << hex;
    EXPECT_EQ(HexOf(-r), ZeroBytes) << hex;
    EXPECT_EQ(HexOf(R48("3") * r), ZeroBytes) << hex;
    EXPECT_EQ(HexOf(r + R48("-2.5")), HexOf(R48("-2.5"))) << hex;
  }
}

TEST(Real48, RandomPatternsComeBackAsTheirOwnBytes) {
  std::mt19937_64 random(48);
  for (int n = 0; n < 2000; ++n) {
    uint8_t bytes[6];
    for (uint8_t& b : bytes) {
      b = static_cast<uint8_t>(random());
    }
    // A zero exponent byte would make the pattern a zero, whose other bytes arithmetic drops, and
    // the bit-for-bit checks below would fail.
    if (bytes[0] == 0) {
      bytes[0] = 1;
    }
    Real48 r = Real48FromBytes(bytes);
    uint8_t back[6];
    Real48ToBytes(r, back);
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(back[i], bytes[i]);
    }
    // Exact operations keep the value bit for bit.
    ASSERT_EQ(HexOf(r + Real48{}), HexOf(r));
    ASSERT_EQ(HexOf(r * Real48FromInt(1)), HexOf(r));
    ASSERT_EQ(HexOf(-(-r)), HexOf(r));
    ASSERT_EQ(Real48ToDouble(-r), -Real48ToDouble(r));
  }
}

// Every value is exactly a double, and comes back from it to the byte, by the exact conversion
// and by the quick one for such doubles, at every exponent, the least and largest fractions of
// either sign included; a zero with stray bits comes back as the plain zero.
TEST(Real48, EveryValueComesBackFromItsDouble) {
  std::mt19937_64 random(6);
  for (int exponent = 1; exponent < 256; ++exponent) {
    for (int n = 0; n < 200; ++n) {
      uint8_t bytes[6];
      for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(random());
      }
      bytes[0] = static_cast<uint8_t>(exponent);
      if (n < 2) {
        std::fill(bytes + 1, bytes + 5, n == 0 ? 0x00 : 0xFF);
        bytes[5] = static_cast<uint8_t>((bytes[5] & 0x80) | (n == 0 ? 0x00 : 0x7F));
      }
      const Real48 r = Real48FromBytes(bytes);
      ASSERT_EQ(HexOf(Real48FromDouble(Real48ToDouble(r))), HexOf(r));
      ASSERT_EQ(HexOf(Real48FromItsDouble(Real48ToDouble(r))), HexOf(r));
    }
  }
  for (const char* hex : {ZeroBytes, "00 00 00 00 00 80", "00 12 34 56 78 9A"}) {
    EXPECT_EQ(HexOf(Real48FromItsDouble(Real48ToDouble(R48Hex(hex)))), ZeroBytes) << hex;
  }
}

// Rounding to 40 bits, to nearest, ties to even, with carries and sticky bits.
TEST(Real48, SumsRoundOnceToNearestEven) {
  struct Case {
    Real48 A, B;
    Real48 Expected;
    const char* What;
  };
  // From 1 up to 2 the last place is 2^-39, so adding 2^-40 is an exact half: from 1 it falls back
  // to fraction 0, from fraction 1 it rises to 2, and from all ones it carries over to 2.0. Just
  // below 1 the last place is 2^-40, so 1 - 2^-41 is a tie that goes to 1, while taking off 2^-80
  // more must give 1 - 2^-40. That excess lies far beyond 40 bits and survives only as a sticky
  // bit.
  const Case cases[] = {
      {PowerOfTwo(0), PowerOfTwo(-40), PowerOfTwo(0), "tie, down to even"},
      {Make(false, 1, 0), PowerOfTwo(-40), Make(false, 2, 0), "tie, up to even"},
      {Make(false, (uint64_t{1} << 39) - 1, 0), PowerOfTwo(-40), PowerOfTwo(1),
       "tie carries into the exponent"},
      {PowerOfTwo(0), Make(false, 1, -40), Make(false, 1, 0), "just above the tie"},
      {PowerOfTwo(0), -PowerOfTwo(-41), PowerOfTwo(0), "difference on a tie"},
      {PowerOfTwo(0), -Make(false, 1, -41), Make(false, (uint64_t{1} << 39) - 1, -1),
       "difference just below the tie: the sticky bit decides"},
      {PowerOfTwo(0), PowerOfTwo(-100), PowerOfTwo(0), "far smaller operand"},
      {PowerOfTwo(0), -PowerOfTwo(-100), PowerOfTwo(0), "far smaller operand subtracted"},
      {Make(true, 5, 3), Make(false, 5, 3), Real48{}, "exact cancellation"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexOf(c.A + c.B), HexOf(c.Expected)) << c.What;
    // Added the other way round as well, so that the smaller operand also comes first.
    EXPECT_EQ(HexOf(c.B + c.A), HexOf(c.Expected)) << c.What;
  }
}

// The value of a 6-byte pattern as sign, integer mantissa and exponent, read here from the
// bytes so that the check below does not share code with the arithmetic it checks.
struct Exact {
  int Sign;  // -1, 0 or 1
  // With its implied 1 the mantissa runs from 2^39 to 2^40 - 1; it is 0 for zero.
  __int128 Mantissa;
  // The value is Sign * Mantissa * 2^Exponent.
  int Exponent;
};

Exact ExactOf(Real48 r) {
  if (r.Bytes[0] == 0) {
    return {0, 0, 0};
  }
  // Starts from the implied 1, then takes seven bits of byte 5 and eight from each of bytes 4 to
  // 1, 40 bits in all.
  __int128 m = 1;
  m = (m << 7) | (r.Bytes[5] & 0x7F);
  for (int i = 4; i >= 1; --i) {
    m = (m << 8) | r.Bytes[i];
  }
  // 168 = 129 + 39, because the mantissa is read as an integer, 39 places above the stored point.
  // For 1 the exponent byte is 129, the mantissa 2^39 and the exponent -39.
  return {(r.Bytes[5] & 0x80) ? -1 : 1, m, r.Bytes[0] - 168};
}

// True when r is the 40-bit rounding (nearest, ties to even) of the exact value
// exact * 2^exponent, with |exact| below 2^100.
::testing::AssertionResult RoundsTo(__int128 exact, int exponent, Real48 r) {
  Exact e = ExactOf(r);
  __int128 held = e.Sign * e.Mantissa;
  int shift = e.Exponent - exponent;
  // A zero has no usable exponent, so it is settled before shift is used. A nonzero exact value
  // that was flushed to 0 fails here, and saturation is not allowed for either, so callers must
  // stay well inside the range.
  if (exact == 0 || e.Sign == 0) {
    if (exact == 0 && e.Sign == 0) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "zero mismatch, got " << HexOf(r);
  }
  // Happens after cancellation. (1 + 2^-39) - 1 is 1 on a grid of 2^-39, while the result holds
  // mantissa 2^39 with exponent -78; shift is -39, and 1 * 2^39 matches.
  if (shift < 0) {  // the result is finer than the exact value's grid: it must be exact
    if (exact * (__int128{1} << -shift) == held) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "inexact, got " << HexOf(r);
  }
  // The error is counted in units of 2^exponent and doubled, so that comparing it with half a last
  // place stays in integers even when that place is 1. On an exact half only an even mantissa
  // passes.
  __int128 difference = exact - held * (__int128{1} << shift);
  __int128 twice = difference < 0 ? -2 * difference : 2 * difference;
  __int128 ulp = __int128{1} << shift;
  if (twice < ulp || (twice == ulp && (e.Mantissa & 1) == 0)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "not the nearest even, got " << HexOf(r);
}

Real48 RandomValue(std::mt19937_64& random, int lowPower, int highPower) {
  // Both ends are included: -30 and 30 give random() % 61, which is 0 to 60.
  int power =
      lowPower + static_cast<int>(random() % static_cast<uint64_t>(highPower - lowPower + 1));
  return Make(random() & 1, random() & ((uint64_t{1} << 39) - 1), power);
}

TEST(Real48, ArithmeticMatchesExactRationals) {
  std::mt19937_64 random(1987);
  for (int n = 0; n < 20000; ++n) {
    Real48 a = RandomValue(random, -30, 30);
    Real48 b = RandomValue(random, -30, 30);
    // Every fourth pair gives b the low 24 fraction bits of a and a power 0 to 2 below it, since
    // Exponent + 39 is the power of a. Sums and differences then meet matching bits at close
    // exponents, which independent draws seldom give.
    if (n % 4 == 0) {
      b = Make(random() & 1, ExactOf(a).Mantissa & 0xFFFFFF,
               ExactOf(a).Exponent + 39 - int(random() % 3));
    }
    Exact x = ExactOf(a), y = ExactOf(b);
    // Product: exact as an 80-bit integer.
    ASSERT_TRUE(RoundsTo(x.Sign * y.Sign * x.Mantissa * y.Mantissa, x.Exponent + y.Exponent, a * b))
        << HexOf(a) << " * " << HexOf(b);
    // Sum: exact on the grid of the finer operand, when the exponents lie close enough.
    int low = std::min(x.Exponent, y.Exponent);
    // Shifting a 40-bit mantissa by at most 50 places gives 90 bits, and the sum one more, within
    // the 2^100 that RoundsTo allows. Wider gaps are left to the fixed cases above.
    if (std::abs(x.Exponent - y.Exponent) <= 50) {
      __int128 sum =
          x.Sign * (x.Mantissa << (x.Exponent - low)) + y.Sign * (y.Mantissa << (y.Exponent - low));
      ASSERT_TRUE(RoundsTo(sum, low, a + b)) << HexOf(a) << " + " << HexOf(b);
      // -(a + b) + 2b = b - a, so the difference is judged on the same grid as the sum.
      ASSERT_TRUE(RoundsTo(-sum + 2 * y.Sign * (y.Mantissa << (y.Exponent - low)), low, b - a))
          << HexOf(b) << " - " << HexOf(a);
    }
    // Quotient q: |a/b - q| <= ulp(q)/2, i.e. |2^s * ma - 2 * mq * mb| <= mb, ties to even.
    Real48 q = a / b;
    Exact z = ExactOf(q);
    ASSERT_EQ(z.Sign, x.Sign * y.Sign);
    // Dividing a / b by the last place of q, then multiplying by 2 and by the mantissa of b,
    // leaves 2^s times the mantissa of a. For a correct q, s is 40 when the mantissa of a is at
    // least that of b, and 41 otherwise, so the shifted value stays below 2^81.
    int s = x.Exponent - z.Exponent - y.Exponent + 1;
    ASSERT_GE(s, 0);
    __int128 gap = (x.Mantissa << s) - 2 * z.Mantissa * y.Mantissa;
    if (gap < 0) {
      gap = -gap;
    }
    ASSERT_TRUE(gap < y.Mantissa || (gap == y.Mantissa && (z.Mantissa & 1) == 0))
        << HexOf(a) << " / " << HexOf(b) << " = " << HexOf(q);
  }
}

// Over the whole range of exponents, where results saturate or flush to 0: a saturated result
// must lie at or beyond the largest magnitude's rounding, a flushed one below 2^-128's.
TEST(Real48, SumsAndProductsRoundRightAtEveryExponent) {
  std::mt19937_64 random(2027);
  const Real48 largest = R48Hex(Largest);
  for (int n = 0; n < 200000; ++n) {
    Real48 a = RandomValue(random, -128, 126);
    Real48 b = RandomValue(random, -128, 126);
    if (n % 3 == 0) {  // a tie or near one: b's bits end where a's mantissa does
      b = Make(random() & 1, ExactOf(a).Mantissa & 0xFFFF,
               ExactOf(a).Exponent + 39 - int(random() % 3) - int(random() % 2) * 40);
    } else if (n % 3 == 1) {  // 1.5 times a power of two: a product tie whenever a is odd
      b = Make(random() & 1, uint64_t{1} << 38, static_cast<int>(random() % 255) - 128);
    }
    const Exact x = ExactOf(a), y = ExactOf(b);
    const auto check = [&](__int128 exact, int exponent, Real48 got, const char* op) {
      const Exact e = ExactOf(got);
      const long double value = std::ldexp(static_cast<long double>(exact), exponent);
      if (e.Sign == 0 && exact != 0) {
        ASSERT_LT(std::fabs(value), std::ldexp(1.0L, -128)) << HexOf(a) << op << HexOf(b);
      } else if (HexOf(got) == HexOf(largest) || HexOf(got) == HexOf(-largest)) {
        ASSERT_GT(std::fabs(value), std::ldexp(1.0L - std::ldexp(1.0L, -41), 127) - 1)
            << HexOf(a) << op << HexOf(b);
      } else {
        ASSERT_TRUE(RoundsTo(exact, exponent, got)) << HexOf(a) << op << HexOf(b);
      }
    };
    check(x.Sign * y.Sign * x.Mantissa * y.Mantissa, x.Exponent + y.Exponent, a * b, " * ");
    const int low = std::min(x.Exponent, y.Exponent);
    if (std::abs(x.Exponent - y.Exponent) <= 50) {
      check(
          x.Sign * (x.Mantissa << (x.Exponent - low)) + y.Sign * (y.Mantissa << (y.Exponent - low)),
          low, a + b, " + ");
    }
  }
}

TEST(Real48, ProductsAndQuotientsOnTies) {
  // (1 + 2^-39) * (1 + 2^-39) = 1 + 2^-38 + 2^-78: just above the value, rounds to it.
  EXPECT_EQ(HexOf(Make(false, 1, 0) * Make(false, 1, 0)), HexOf(Make(false, 2, 0)));
  // (2 - 2^-39) * 3 = 6 - 0.75 ulp of the binade [4, 8): to 6 - 1 ulp.
  Real48 allOnes = Make(false, (uint64_t{1} << 39) - 1, 0);
  EXPECT_EQ(HexOf(allOnes * Real48FromInt(3)), HexOf(Make(false, (uint64_t{1} << 38) - 1, 2)));
  // The mantissa bits of 1/3 repeat as 10, giving bytes of AA; the part cut off is over half a
  // place, so the lowest byte becomes AB. 2/3 differs only in the exponent byte.
  EXPECT_EQ(HexOf(Real48FromInt(1) / Real48FromInt(3)), "7F AB AA AA AA 2A");
  EXPECT_EQ(HexOf(Real48FromInt(2) / Real48FromInt(3)), "80 AB AA AA AA 2A");
  EXPECT_EQ(HexOf(Real48FromInt(-10) / Real48FromInt(4)), HexOf(R48("-2.5")));
}

TEST(Real48, SaturatesAtTheLargestMagnitudeAndFlushesBelowTheSmallest) {
  Real48 largest = R48Hex(Largest);
  Real48 smallest = R48Hex(Smallest);
  EXPECT_EQ(HexOf(largest * Real48FromInt(2)), Largest);
  EXPECT_EQ(HexOf(largest + largest), Largest);
  EXPECT_EQ(HexOf(-largest - largest), LargestNegative);
  EXPECT_EQ(HexOf(largest / R48("0.5")), Largest);
  EXPECT_EQ(HexOf(-largest * largest), LargestNegative);
  EXPECT_EQ(HexOf(largest + PowerOfTwo(87)), Largest);  // rounds up past the largest
  EXPECT_EQ(HexOf(R48("1" + std::string(40, '0'))), Largest);
  // Below 2^-128 after rounding: 0, and never a negative zero.
  EXPECT_EQ(HexOf(smallest * R48("0.5")), ZeroBytes);
  // Three quarters of the smallest value is nearer to it than to 0, yet it becomes 0: rounding
  // works on the 40 mantissa bits, leaves this value as it is, and it is still below 2^-128.
  EXPECT_EQ(HexOf(-smallest * R48("0.75")), ZeroBytes);
  EXPECT_EQ(HexOf(smallest / Real48FromInt(-3)), ZeroBytes);
  EXPECT_EQ(HexOf(smallest * smallest), ZeroBytes);
  // 10^-51, against a smallest value of about 2.9 * 10^-39.
  EXPECT_EQ(HexOf(R48("0." + std::string(50, '0') + "1")), ZeroBytes);
  // The rounding comes first: (1 + 2^-39)(1 - 2^-39) 2^-128 = (1 - 2^-78) 2^-128 rounds to 2^-128.
  Real48 above = Make(false, 1, -64);
  // (2 - 2^-38) * 2^-65 equals (1 - 2^-39) * 2^-64, the second factor of the product above.
  Real48 below = Make(false, (uint64_t{1} << 39) - 2, -65);
  EXPECT_EQ(HexOf(above * below), Smallest);
  // Division by zero is kept away by every caller; it saturates rather than failing.
  EXPECT_EQ(HexOf(Real48FromInt(-3) / Real48{}), LargestNegative);
  // A zero dividend gives 0 even over a zero divisor, not the saturated value.
  EXPECT_EQ(HexOf(Real48{} / Real48{}), ZeroBytes);
}

TEST(Real48, NoNegativeZeroFromArithmetic) {
  // A sign left on a zero would show as 80 in the last byte of the hex text, while a comparison
  // with == would miss it.
  Real48 m = R48("-2.75");
  EXPECT_EQ(HexOf(m - m), ZeroBytes);
  EXPECT_EQ(HexOf(m + -m), ZeroBytes);
  EXPECT_EQ(HexOf(m * Real48{}), ZeroBytes);
  EXPECT_EQ(HexOf(Real48{} / m), ZeroBytes);
  EXPECT_EQ(HexOf(-Real48{}), ZeroBytes);
  EXPECT_EQ(HexOf(Real48FromText("-0")), ZeroBytes);
  EXPECT_EQ(HexOf(Real48FromText("-0.000")), ZeroBytes);
  EXPECT_EQ(HexOf(Real48Sin(Real48{})), ZeroBytes);
}

TEST(Real48, FromIntRoundsOnce) {
  struct Case {
    long Value;
    Real48 Expected;
  };
  // 330 is 256 * (1 + 74/256), and 74/256 of 2^39 is 74 * 2^31. At 2^40 the last place is 2, so
  // odd integers there are ties. LONG_MAX, 2^63 - 1, rounds up to 2^63, and the magnitude of
  // LONG_MIN does not fit in a long.
  const Case cases[] = {
      {0, Real48{}},
      {1, PowerOfTwo(0)},
      {-1, -PowerOfTwo(0)},
      {330, Make(false, uint64_t{330 - 256} << 31, 8)},
      {(1L << 40) + 1, PowerOfTwo(40)},      // tie, to even
      {(1L << 40) + 3, Make(false, 2, 40)},  // tie, to even above
      {LONG_MIN, -PowerOfTwo(63)},
      {LONG_MAX, PowerOfTwo(63)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexOf(Real48FromInt(c.Value)), HexOf(c.Expected)) << c.Value;
  }
}

TEST(Real48, ComparesByValue) {
  EXPECT_TRUE(R48("-1") < Real48{});
  EXPECT_TRUE(R48("0.5") > R48("0.25"));
  EXPECT_TRUE(R48("-3") < R48("-2"));
  EXPECT_TRUE(R48("2") >= R48("2") && R48("2") <= R48("2"));
  EXPECT_TRUE(R48Hex("00 00 00 00 00 80") == R48Hex("00 01 02 03 04 05"));
  // The texts differ by 1e-10, about 55 last places at this size (2^-39, or 1.8e-12), so they
  // convert to different values.
  EXPECT_TRUE(R48("1.1") != R48("1.1000000001"));
  EXPECT_FALSE(R48Hex(Smallest) == Real48{});
}

TEST(Real48, RoundAndTruncToInteger) {
  struct Case {
    const char* Text;
    long Rounded, Truncated;
  };
  // Halves go away from zero here, 2.5 to 3 and -2.5 to -3, unlike the ties to even of the
  // arithmetic. Values too large for a long stop at its ends instead of overflowing. 1099511627775
  // is 2^40 - 1, which fills the mantissa exactly.
  const Case cases[] = {
      {"2.5", 3, 2},
      {"-2.5", -3, -2},
      {"2.4999", 2, 2},
      {"0.5", 1, 0},
      {"-0.5", -1, 0},
      {"0.49999", 0, 0},
      {"-2.7", -3, -2},
      {"0", 0, 0},
      {"1099511627775", 1099511627775, 1099511627775},
      {"1000000000000000000000000000000", LONG_MAX, LONG_MAX},
      {"-1000000000000000000000000000000", LONG_MIN, LONG_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Real48Round(R48(c.Text)), c.Rounded) << c.Text;
    EXPECT_EQ(Real48Trunc(R48(c.Text)), c.Truncated) << c.Text;
  }
  EXPECT_EQ(Real48Round(R48Hex(Smallest)), 0);
}

TEST(Real48, FormatsFixedPointAsPascalWrites) {
  struct Case {
    Real48 Value;
    int Width, Decimals;
    const char* Text;
  };
  // Width is a minimum: shorter text is padded on the left, and 1234.50 keeps its seven characters
  // in a width of 6. A negative value that rounds to zero loses its minus. 2^70 must print its
  // exact digits, not zeros after the first dozen.
  const Case cases[] = {
      {R48("50"), 6, 2, " 50.00"},
      {R48("1234.5"), 6, 2, "1234.50"},
      {R48("-3.14159"), 6, 2, " -3.14"},
      {R48("100"), 6, 2, "100.00"},
      {Real48{}, 6, 2, "  0.00"},
      {R48("-0.001"), 6, 2, "  0.00"},
      {R48("0.125"), 0, 2, "0.13"},  // an exact half, away from zero
      {R48("-0.125"), 0, 2, "-0.13"},
      {R48("2.5"), 4, 0, "   3"},
      {R48("0.995"), 6, 2, "  0.99"},  // held just below 0.995
      {PowerOfTwo(70), 0, 1, "1180591620717411303424.0"},
      {PowerOfTwo(-3), 0, 5, "0.12500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatReal48(c.Value, c.Width, c.Decimals), c.Text) << HexOf(c.Value);
  }
}

// Expected bytes: the exact sine and cosine of the 6-byte argument, rounded to 40 bits, worked
// out with 300-bit arithmetic.
TEST(Real48, SineAndCosineAreRoundedTrueValues) {
  struct Case {
    const char* Argument;
    const char* Sin;
    const char* Cos;
  };
  // The 6-byte pi/2 lies slightly above the true one, so its cosine is about -1.18 * 2^-40 and not
  // 0; the error doubles at 180 degrees and again at 360. Reducing the argument with a pi of only
  // 40 bits would give 0 in these rows. At 2^-100 the sine equals its argument, since the next
  // term, x^3 / 6, is far below the last place.
  const Case cases[] = {
      {"7D 3A 57 C2 B8 32", "7D 14 C6 B5 7E 32", "80 C1 A0 9D 06 7F"},  // 5 degrees
      {"7D 3A 57 C2 B8 B2", "7D 14 C6 B5 7E B2", "80 C1 A0 9D 06 7F"},  // -5 degrees
      {"81 22 A2 DA 0F 49", "81 00 00 00 00 00", "59 3A 3B CB 3D 97"},  // 90 degrees
      {"82 22 A2 DA 0F 49", "5A 3A 3B CB 3D 97", "81 00 00 00 00 80"},  // 180 degrees
      {"83 22 A2 DA 0F 49", "5B 3A 3B CB 3D 17", "81 00 00 00 00 00"},  // 360 degrees
      {"88 01 95 AB 78 57", "80 14 6D D2 91 76", "7F EE D5 DB AF 89"},  // 12345.6 degrees
      {"81 00 00 00 00 00", "80 48 78 A4 6A 57", "80 A8 7D 40 51 0A"},  // 1
      {"80 00 00 00 00 00", "7F 58 A2 43 77 75", "80 DC 32 40 A9 60"},  // 0.5
      {"82 00 00 00 00 40", "7E B7 6D C3 81 10", "80 2F F4 25 70 FD"},  // 3
      {"87 00 00 00 00 48", "80 62 BC 2D A1 81", "80 33 FB ED C0 5C"},  // 100
      {"94 00 00 00 24 74", "7F 47 2B 59 32 B3", "80 37 C8 FC CE 6F"},  // 1000000
      {"82 00 00 00 00 A0", "80 7E 6E 78 35 99", "80 2C 7C BF 17 CD"},  // -2.5
      {"1D 00 00 00 00 00", "1D 00 00 00 00 00", "81 00 00 00 00 00"},  // 2^-100
      {ZeroBytes, ZeroBytes, "81 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexOf(Real48Sin(R48Hex(c.Argument))), c.Sin) << "sin " << c.Argument;
    EXPECT_EQ(HexOf(Real48Cos(R48Hex(c.Argument))), c.Cos) << "cos " << c.Argument;
  }
}

}  // namespace
