/*
 * Checks the keystroke buffer shared by the push and read calls: keys come out in the order
 * pushed, and a full buffer refuses more. Each test clears it first, because the buffer belongs to
 * no test object.
 */
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

TEST(Keyboard, ExtendedKeysReadAsZeroThenScanCode) {
  KeyboardClear();
  KeyboardPush('a');
  KeyboardPushExtended(59);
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
    EXPECT_TRUE(KeyboardPush(static_cast<uint8_t>('a' + i)));
  }
  EXPECT_TRUE(KeyboardPushExtended(72));  // an extended key is one keystroke
  // Fourteen plain keys and one extended key fill the buffer, though they read back as sixteen
  // codes.
  EXPECT_FALSE(KeyboardPush('z'));
  EXPECT_FALSE(KeyboardPushExtended(80));
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(ReadKey(), 'a' + i);
  }
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_TRUE(KeyboardEmpty());
}
