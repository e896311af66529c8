/*
 * Checks the mapping between code page 866 and Unicode in both directions, first on samples from
 * each block, then over whole ranges. UnicodeToCp866 answers -1 for a character that the page
 * lacks.
 */
#include "platform/pc/cp866.h"

#include <gtest/gtest.h>

namespace {

struct Cp866Case {
  uint8_t Code;
  char32_t Unicode;
};

// One or two codes from every block of the page, the ends of each block included.
constexpr Cp866Case Cases[] = {
    {0x01, U'☺'}, {0x0F, U'☼'},      {0x10, U'►'}, {0x1F, U'▼'}, {0x20, U' '}, {0x41, U'A'},
    {0x7E, U'~'}, {0x7F, U'⌂'},      {0x80, U'А'}, {0x9F, U'Я'}, {0xA0, U'а'}, {0xAF, U'п'},
    {0xB0, U'░'}, {0xB3, U'│'},      {0xC5, U'┼'}, {0xCE, U'╬'}, {0xDB, U'█'}, {0xDF, U'▀'},
    {0xE0, U'р'}, {0xEF, U'я'},      {0xF0, U'Ё'}, {0xF1, U'ё'}, {0xF2, U'Є'}, {0xF7, U'ў'},
    {0xF8, U'°'}, {0xF9, U'∙'},      {0xFA, U'·'}, {0xFB, U'√'}, {0xFC, U'№'}, {0xFD, U'¤'},
    {0xFE, U'■'}, {0xFF, U'\u00A0'},
};

TEST(Cp866, MapsCodesToTheCharactersTheyShow) {
  for (const Cp866Case& c : Cases) {
    // The int makes the message show a number; a uint8_t would print as a character.
    EXPECT_EQ(Cp866ToUnicode(c.Code), c.Unicode) << "code " << int{c.Code};
    EXPECT_EQ(UnicodeToCp866(c.Unicode), c.Code) << "code " << int{c.Code};
  }
}

TEST(Cp866, CyrillicAlphabetIsContiguousWhereThePageHasIt) {
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(Cp866ToUnicode(static_cast<uint8_t>(0x80 + i)), U'А' + i);
  }
  // The small letters lie in two runs: а to п from 0xA0 and р to я from 0xE0, with the box-drawing
  // characters between them.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Cp866ToUnicode(static_cast<uint8_t>(0xA0 + i)), U'а' + i);
    EXPECT_EQ(Cp866ToUnicode(static_cast<uint8_t>(0xE0 + i)), U'р' + i);
  }
}

TEST(Cp866, InverseRoundTripsEveryCodeAndAsciiMapsToItself) {
  for (int c = 0x80; c < 0x100; ++c) {
    EXPECT_EQ(UnicodeToCp866(Cp866ToUnicode(static_cast<uint8_t>(c))), c);
  }
  // A control code can be reached from two characters: U+0001 gives 1 here, and so does ☺ in the
  // table above.
  for (char32_t u = 0; u < 0x80; ++u) {
    EXPECT_EQ(UnicodeToCp866(u), static_cast<int>(u));
  }
}

TEST(Cp866, CharactersOutsideThePageHaveNoCode) {
  // 0x10FFFF is the last Unicode code point and 0x110000 lies past it, so even a value outside
  // Unicode must give -1.
  for (char32_t u : {U'é', U'Ω', U'ґ', U'€', char32_t{0x10FFFF}, char32_t{0x110000}}) {
    EXPECT_EQ(UnicodeToCp866(u), -1) << static_cast<uint32_t>(u);
  }
}

}  // namespace
