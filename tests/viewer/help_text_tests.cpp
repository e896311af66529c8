/*
 * Checks that the help has 14 lines of fixed byte lengths in both modes, and compares a few of its
 * Russian words byte for byte.
 */
#include "viewer/help_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpText, FourteenLinesInCodePage866OfTheirOwnLengths) {
  const size_t lengths[] = {10, 8, 44, 48, 28, 30, 30, 30, 23, 23, 23, 18, 29};
  for (bool parallel : {false, true}) {
    const std::vector<std::string> lines = HelpTextLines(parallel);
    ASSERT_EQ(lines.size(), 14u);
    for (size_t i = 0; i < 13; ++i) {
      EXPECT_EQ(lines[i].size(), lengths[i]) << "line " << i + 1;
      EXPECT_EQ(lines[i].find('?'), std::string::npos) << "line " << i + 1;
    }
    // Only the last line's length depends on the flag: its word at offset 20 begins "Пар" when
    // parallel and "Пер" otherwise.
    EXPECT_EQ(lines[13].size(), parallel ? 42u : 43u);
  }
  const std::vector<std::string> lines = HelpTextLines(false);
  EXPECT_EQ(lines[0], "\x8F\xAE\xAC\xAE\xE9\xEC :- ");                    // Помощь
  EXPECT_EQ(lines[11], "  R   : \x80\xA2\xE2\xAE\xAF\xAE\xAA\xA0\xA7.");  // Автопоказ
  EXPECT_EQ(HelpTextLines(true)[13].substr(20, 3), "\x8F\xA0\xE0");       // Пар...
  EXPECT_EQ(lines[13].substr(20, 3), "\x8F\xA5\xE0");                     // Пер...
}

}  // namespace
