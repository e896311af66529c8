// The 6-byte real from text and from doubles: one rounding of the exact value, whatever the form.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "model/real48.h"
#include "model/real48_test_util.h"

namespace {

const char* const ZeroBytes = "00 00 00 00 00 00";
const char* const Largest = "FF FF FF FF FF 7F";

// 1 + 2^-40 and 1 + 3 * 2^-40, exactly: halfway between neighbours of the 6-byte real.
const std::string TieToOne = "1.0000000000009094947017729282379150390625";
const std::string TieUpward = "1.0000000000027284841053187847137451171875";
// 2^-128, the smallest value, and 2^-129, which rounds to 0; (2 - 2^-40) * 2^-129, halfway
// between the largest 40-bit value below 2^-128 and 2^-128, rounds up to 2^-128.
const std::string Smallest =
    "0.00000000000000000000000000000000000000293873587705571876992184134305561419454666389193"
    "021880377187926569604314863681793212890625";
const std::string HalfSmallest =
    "0.00000000000000000000000000000000000000146936793852785938496092067152780709727333194596"
    "5109401885939632848021574318408966064453125";
const std::string BelowSmallestTie =
    "0.00000000000000000000000000000000000000293873587705438238756679524523254392631308815099"
    "08112053318267413470621798907377328084126848206647508732203277759253978729248046875";

TEST(Real48, FromTextTakesDigitsWithAtMostOnePoint) {
  struct Case {
    const char* Text;
    const char* Hex;
  };
  const Case cases[] = {
      {"12.5", "84 00 00 00 00 48"},
      {"5.", "83 00 00 00 00 20"},
      {".5", "80 00 00 00 00 00"},
      {".", ZeroBytes},
      {"", ZeroBytes},
      {"1.2.3", ZeroBytes},
      {"00012", "84 00 00 00 00 40"},
      {"99999", "91 00 00 80 4F 43"},
      {"0.1", "7D CD CC CC CC 4C"},
      {"0.0001", "73 E2 58 17 B7 51"},
      {"123.456", "87 FE D4 78 E9 76"},
      {"-3.5", "82 00 00 00 00 E0"},
      {"+2", "82 00 00 00 00 00"},
      {" 1", ZeroBytes},
      {"1 ", ZeroBytes},
      {"1e5", ZeroBytes},
      {"-", ZeroBytes},
      {"--1", ZeroBytes},
      {"abc", ZeroBytes},
      // 1 + 2^-40 exactly: a tie, to even; a digit further on decides it upward.
      {"1.0000000000009094947017729282379150390625", "81 00 00 00 00 00"},
      {"1.00000000000090949470177292823791503906250000000001", "81 01 00 00 00 00"},
      // 1 + 3 * 2^-40: a tie, to even upward.
      {"1.0000000000027284841053187847137451171875", "81 02 00 00 00 00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexOf(R48(c.Text)), c.Hex) << '"' << c.Text << '"';
  }
}

TEST(Real48, NumberTextIsDecimalWithAnExponentAndNothingElse) {
  for (const char* text : {"7", "-7", "+.5", "5.", "00.00", "1e5", "1E-5", "1e+05", "-.5e-0",
                           "0e99999999999999999999"}) {
    EXPECT_TRUE(Real48FromNumberText(text).IsNumber) << '"' << text << '"';
  }
  for (const char* text :
       {"",   "-",   "+",    ".",   "e5",   ".e5",   "1e",    "1e+", "1e-", "1.2.3", " 1",
        "1 ", "inf", "-inf", "nan", "0x10", "1e5.0", "1e5e5", "--1", "+-1", "1,5",   "1d5"}) {
    const Real48Number number = Real48FromNumberText(text);
    EXPECT_FALSE(number.IsNumber) << '"' << text << '"';
    EXPECT_EQ(HexOf(number.Value), ZeroBytes) << '"' << text << '"';
  }
}

struct HardCase {
  std::string Text;
  const char* Hex;
  bool OverRange = false;
  // Through a double the value is rounded twice, to 53 bits and then to 40, and lands on the
  // other side of a tie.
  bool TwiceElsewhere = false;
};

// Cases where one rounding of the exact value is easy to get wrong: ties and their near
// neighbours, at 19 digits and fewer as well as at many, a tie decided past the 200th digit,
// the two ends of the range, and zeros with a sign.
const HardCase HardCases[] = {
    {"1", "81 00 00 00 00 00"},
    {"-2.5", "82 00 00 00 00 A0"},
    {"0.1", "7D CD CC CC CC 4C"},
    {"1e3", "8A 00 00 00 00 7A"},
    {"1E+30", "E4 04 CD C9 F2 49"},
    {"123.456e-2", "81 7A E4 0F 06 1E"},
    // 2^39 + 0.5 and 2^39 + 1.5 are ties; the 6-byte real holds the integers there.
    {"549755813888.5", "A8 00 00 00 00 00"},
    {"549755813889.5", "A8 02 00 00 00 00"},
    {"549755813888.5000001", "A8 01 00 00 00 00", false, true},
    {"549755813888.4999999", "A8 00 00 00 00 00"},
    {"5497558138885e-1", "A8 00 00 00 00 00"},
    {"1099511627777", "A9 00 00 00 00 00"},
    {"1099511627779", "A9 02 00 00 00 00"},
    {TieToOne, "81 00 00 00 00 00"},
    {TieToOne + "00000000000000000001", "81 01 00 00 00 00", false, true},
    {"1.0000000000009095", "81 01 00 00 00 00", false, true},
    {"1.00000000000090949470177292823791503906249999999999999999", "81 00 00 00 00 00"},
    {TieUpward, "81 02 00 00 00 00"},
    {"1.00000000000272848410531878471374511718749999999999999999", "81 01 00 00 00 00", false,
     true},
    {TieToOne + std::string(200, '0') + "1", "81 01 00 00 00 00", false, true},
    {"0." + std::string(300, '3'), "7F AB AA AA AA 2A"},
    {"-0.000000000000000000000000000014947563", "21 AB 9A 17 96 97", false, true},
    // The largest value, (2^40 - 1) * 2^87, its shortest text as a double, and a value just
    // short of the tie above it, which rounds down to it; the tie and beyond are over.
    {"170141183460314489226776631181521715200", Largest},
    {"1.7014118346031449e38", Largest},
    {"1.70141183460391860479231967448702910463e38", Largest},
    {"170141183460391860479231967448702910464", Largest, true},
    {"1e39", Largest, true},
    {"-1e39", "FF FF FF FF FF FF", true},
    {"1e400", Largest, true},
    {"1e99999999999999999999", Largest, true},
    {Smallest, "01 00 00 00 00 00"},
    {HalfSmallest, ZeroBytes},
    {BelowSmallestTie, "01 00 00 00 00 00"},
    {"2.94e-39", "01 E0 6E 18 0E 00"},
    {"1e-39", ZeroBytes},
    {"1e-400", ZeroBytes},
    {"-1e-99999999999999999999", ZeroBytes},
    {"-0", ZeroBytes},
    {"-0.0e5", ZeroBytes},
    {"-1e-400", ZeroBytes},
};

TEST(Real48, NumberTextRoundsOnceFromTheExactValue) {
  const double largest = Real48ToDouble(R48Hex(Largest));
  for (const HardCase& c : HardCases) {
    const std::string shown = c.Text.substr(0, 60);
    const Real48Number number = Real48FromNumberText(c.Text);
    EXPECT_TRUE(number.IsNumber) << shown;
    EXPECT_EQ(HexOf(number.Value), c.Hex) << shown;
    EXPECT_EQ(number.OverRange, c.OverRange) << shown;
    // Through the nearest double the result is the same but where a second rounding moves it;
    // a double beyond the largest is not taken at all.
    const double nearest = std::strtod(c.Text.c_str(), nullptr);
    if (std::fabs(nearest) <= largest) {
      EXPECT_EQ(HexOf(Real48FromDouble(nearest)) == c.Hex, !c.TwiceElsewhere) << shown;
    }
    // The input boxes' conversion is the same one, for the texts it takes.
    if (c.Text.find_first_of("eE") == std::string::npos) {
      EXPECT_EQ(HexOf(Real48FromText(c.Text)), c.Hex) << shown;
    }
  }
}

// Short numbers take a quicker way than long division (through the machine's own rounding to
// 53 bits, with the ties of 40 bits left out); the input boxes' conversion always divides.
// Both must give the same bytes for every text, alone or at the start of a line of them, as the
// model readers read it (eight bytes at a time where that many follow).
TEST(Real48, ShortNumbersRoundAsTheLongDivisionDoes) {
  std::mt19937_64 random(48);
  int taken = 0;
  const int texts = 200000;
  for (int i = 0; i < texts; ++i) {
    const int count = 1 + static_cast<int>(random() % 15);
    std::string text = random() % 2 ? "-" : "";
    const int point = static_cast<int>(random() % (count + 1));
    for (int d = 0; d < count; ++d) {
      if (d == point) {
        text += '.';
      }
      // Runs of nines and zeros reach the ties more often than random digits do.
      const uint64_t kind = random() % 4;
      text += static_cast<char>('0' + (kind == 0 ? 9 : kind == 1 ? 0 : random() % 10));
    }
    const std::string exact = HexOf(Real48FromText(text));
    ASSERT_EQ(HexOf(Real48FromNumberText(text).Value), exact) << text;
    const char* const after[] = {" 12.5 -3.25\n", "#7", "\r\n", "x", "e"};
    const std::string line = text + after[random() % 5];
    Real48 value;
    const size_t length = Real48FromShortNumber(line, value);
    if (length > 0) {
      ++taken;
      ASSERT_EQ(length, text.size()) << line;
      ASSERT_EQ(HexOf(value), exact) << line;
    }
  }
  // Only the ties and the texts followed by "e" (whose exponent is missing) are left.
  EXPECT_GT(taken, texts * 3 / 4);
}

// A double's exact decimal text has at most 767 significant digits; printed with more, it is
// the double itself, which the decimal conversion must round as the one by the bits does.
TEST(Real48, FromDoubleRoundsTheExactValueOnce) {
  std::mt19937_64 random(2024);
  char text[1200];
  for (int n = 0; n < 3000; ++n) {
    uint64_t bits = random();
    if (n % 4 != 0) {  // mostly within and around the 6-byte range
      const uint64_t exponent = 1023 - 140 + random() % 280;
      bits = (bits & ~(uint64_t{0x7FF} << 52)) | exponent << 52;
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) {
      continue;
    }
    std::snprintf(text, sizeof text, "%.800e", value);
    ASSERT_EQ(HexOf(Real48FromDouble(value)), HexOf(Real48FromNumberText(text).Value)) << text;
  }
  const struct {
    double Value;
    const char* Hex;
  } cases[] = {
      {0.0, ZeroBytes},
      {-0.0, ZeroBytes},
      {std::nan(""), ZeroBytes},
      {HUGE_VAL, ZeroBytes},
      {-HUGE_VAL, ZeroBytes},
      {DBL_MAX, Largest},
      {-DBL_MAX, "FF FF FF FF FF FF"},
      {DBL_TRUE_MIN, ZeroBytes},
      {-DBL_MIN, ZeroBytes},
      {1 + std::ldexp(1.0, -40), "81 00 00 00 00 00"},
      {1 + std::ldexp(1.0, -40) + std::ldexp(1.0, -52), "81 01 00 00 00 00"},
      {std::ldexp(1.0, -128), "01 00 00 00 00 00"},
      {std::ldexp(1.0, -129), ZeroBytes},
      {std::ldexp(2 - std::ldexp(1.0, -40), -129), "01 00 00 00 00 00"},
      {std::ldexp(static_cast<double>((uint64_t{1} << 41) - 1), 86), Largest},
      {-4.5, "83 00 00 00 00 90"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexOf(Real48FromDouble(c.Value)), c.Hex) << c.Value;
  }
}

}  // namespace
