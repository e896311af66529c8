/*
 * Checks the rule that turns a key pressed with Ctrl, Alt or Cmd into a PC keystroke, and the test
 * that recognises a typed character as the echo of a letter. KeyDownText renders each result as
 * text, so one table can state them all.
 */
#include "platform/pc/host_modifiers.h"

#include <gtest/gtest.h>

#include <string>

#include "support/key_down_text.h"

namespace {

// One bit each, so a chord is an OR of them: Cmd | Ctrl is 5.
enum Modifier { None = 0, Ctrl = 1, Alt = 2, Cmd = 4 };

// Unpacks the modifier bits into the separate flags of HostKeyDown. A letter of 0 stands for a key
// that is not a letter, such as Backspace.
HostKeyDown Down(char letter, int modifiers, bool backspace = false) {
  HostKeyDown key;
  key.Letter = letter;
  key.Backspace = backspace;
  key.Ctrl = (modifiers & Ctrl) != 0;
  key.Alt = (modifiers & Alt) != 0;
  key.Cmd = (modifiers & Cmd) != 0;
  return key;
}

// Both hosts, the window and the browser, give these chords through this one rule.
TEST(HostModifiers, ChordsAsThePcGivesThem) {
  // Want holds the codes, then the letter: "0,16 held q" is the extended key with scan code 16.
  // "-" means the rule leaves the key to its host. Ctrl gives the letter's place in the alphabet,
  // so M is 13, and it wins over Alt.
  struct Case {
    const char* Name;
    HostKeyDown Key;
    const char* Want;
  } cases[] = {
      {"Cmd+Backspace is Ins", Down(0, Cmd, true), "0,82"},
      {"Cmd+Backspace with Ctrl and Alt too", Down(0, Cmd | Ctrl | Alt, true), "0,82"},
      {"Backspace alone is its host's", Down(0, None, true), "-"},
      {"Ctrl+Backspace", Down(0, Ctrl, true), "-"},
      {"Cmd+letter", Down('r', Cmd), "-"},
      {"Ctrl+A", Down('a', Ctrl), "1 a"},
      {"Ctrl+M", Down('m', Ctrl), "13 m"},
      {"Ctrl+Z", Down('z', Ctrl), "26 z"},
      {"Cmd+Ctrl+C", Down('c', Cmd | Ctrl), "3 c"},
      {"Alt+Q, the first of the top row", Down('q', Alt), "0,16 held q"},
      {"Alt+A", Down('a', Alt), "0,30 held a"},
      {"Alt+X", Down('x', Alt), "0,45 held x"},
      {"Alt+M, the last of the bottom row", Down('m', Alt), "0,50 held m"},
      {"Ctrl+Alt+Q is Ctrl's", Down('q', Ctrl | Alt), "17 q"},
      {"a letter alone is its host's", Down('a', None), "-"},
      {"Ctrl with a key that is not a letter", Down(0, Ctrl), "-"},
      {"Alt with a key that is not a letter", Down(0, Alt), "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyDownText(ModifierKeystroke(c.Key)), c.Want) << c.Name;
  }
}

TEST(HostModifiers, TheEchoIsTheLetterInEitherCase) {
  EXPECT_TRUE(IsEcho('x', 'x'));
  EXPECT_TRUE(IsEcho('X', 'x'));
  EXPECT_FALSE(IsEcho('y', 'x'));
  EXPECT_FALSE(IsEcho(U'\u0447', 'x'));  // the Cyrillic letter on X's place
  // A letter of 0 means there is none to echo, so it matches nothing, not even a character of 0.
  EXPECT_FALSE(IsEcho('x', 0));
  EXPECT_FALSE(IsEcho(0, 0));
}

}  // namespace
