/*
 * Checks the keystroke buffer, the scan codes of letters and the table of named keys. A push takes
 * a whole Keystroke, but ReadKey hands out single codes, so an extended key takes two reads. The
 * tests share the buffer, which is why those that use it clear it first.
 */
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

TEST(Keyboard, ExtendedKeysReadAsZeroThenScanCode) {
  KeyboardClear();
  KeyboardPush(Keystroke{false, 'a'});
  KeyboardPush(KeyF1);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());  // the scan code is still waiting
  EXPECT_EQ(ReadKey(), 59);
  EXPECT_FALSE(KeyPressed());
}

TEST(Keyboard, HoldsFifteenKeystrokesAndDropsTheRest) {
  KeyboardClear();
  for (int i = 0; i < 14; ++i) {
    EXPECT_TRUE(KeyboardPush(Keystroke{false, static_cast<uint8_t>('a' + i)}));
  }
  // This takes the fifteenth and last place, although the key reads back as two codes, 0 and 72.
  EXPECT_TRUE(KeyboardPush(KeyUp));  // an extended key is one keystroke
  EXPECT_FALSE(KeyboardPush(Keystroke{false, 'z'}));
  EXPECT_FALSE(KeyboardPush(KeyDown));
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(ReadKey(), 'a' + i);
  }
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_TRUE(KeyboardEmpty());
}

// Scan codes follow the rows of the keyboard, not the alphabet: q to p are 16 to 25, a to l are 30
// to 38, and z to m are 44 to 50.
TEST(Keyboard, LetterScanCodesOfThePcKeyboard) {
  EXPECT_EQ(LetterScanCode('q'), 16);
  EXPECT_EQ(LetterScanCode('p'), 25);
  EXPECT_EQ(LetterScanCode('a'), 30);
  EXPECT_EQ(LetterScanCode('l'), 38);
  EXPECT_EQ(LetterScanCode('z'), 44);
  EXPECT_EQ(LetterScanCode('x'), 45);
  EXPECT_EQ(LetterScanCode('m'), 50);
  EXPECT_EQ(LetterScanCode('A'), 0);
  EXPECT_EQ(LetterScanCode('1'), 0);
}

// A name or a keystroke given twice would make one key unreachable by name, or two names one key.
TEST(Keyboard, NamedKeysAreDistinctInNameAndKeystroke) {
  std::set<std::string> names;
  // Extended is kept beside Code because one number can mean two keys: plain 72 is the letter H,
  // extended 72 is Up.
  std::set<std::pair<bool, int>> keys;
  for (const NamedKey& named : NamedKeys) {
    std::string name = named.Name;
    // Names that differ only in case must count as duplicates, since tokens are matched without
    // regard to case. The cast to unsigned char matters because tolower is undefined for most
    // negative values.
    for (char& c : name) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(names.insert(name).second) << named.Name;
    EXPECT_TRUE(keys.insert({named.Key.Extended, named.Key.Code}).second) << named.Name;
  }
}
