/*
 * Checks how key-script text turns into a list of typed items: keys, extended keys, waits and
 * shots. Well-formed scripts go through Parse, which fails the test if the parser refuses them,
 * and the tests then compare the items' type, code, wait time or shot name. Malformed scripts call
 * ParseKeyScript directly, since there the refusal, its line and its message are what is checked.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptItem::Kind;

// A refusal is recorded with its message and line but does not stop the test, so callers check the
// number of items before they index them.
KeyScript Parse(const std::string& text) {
  KeyScript script;
  int line = 0;
  std::string error;
  EXPECT_TRUE(ParseKeyScript(text, script, line, error)) << error << " at line " << line;
  return script;
}

TEST(KeyScript, EveryTokenAndPlainText) {
  struct Case {
    const char* Text;
    Kind Type;
    int Code;
  } cases[] = {{"<Enter>", Kind::Key, 13},
               {"<esc>", Kind::Key, 27},
               {"<Backspace>", Kind::Key, 8},
               {"<Tab>", Kind::Key, 9},
               {"<Space>", Kind::Key, 32},
               {"<lt>", Kind::Key, '<'},
               {"<Up>", Kind::ExtendedKey, 72},
               {"<Down>", Kind::ExtendedKey, 80},
               {"<Left>", Kind::ExtendedKey, 75},
               {"<Right>", Kind::ExtendedKey, 77},
               {"<Home>", Kind::ExtendedKey, 71},
               {"<End>", Kind::ExtendedKey, 79},
               {"<PgUp>", Kind::ExtendedKey, 73},
               {"<PgDn>", Kind::ExtendedKey, 81},
               {"<Ins>", Kind::ExtendedKey, 82},
               {"<Del>", Kind::ExtendedKey, 83},
               {"<F1>", Kind::ExtendedKey, 59},
               {"<F10>", Kind::ExtendedKey, 68},
               {"<F11>", Kind::ExtendedKey, 133},
               {"<F12>", Kind::ExtendedKey, 134},
               {"<code 0>", Kind::Key, 0},
               {"<code 255>", Kind::Key, 255},
               {"x", Kind::Key, 'x'},
               {"Я", Kind::Key, 0x9F},
               {"п", Kind::Key, 0xAF},
               {"р", Kind::Key, 0xE0}};
  // Tokens are matched without regard to case, as <esc> shows. A Cyrillic letter takes two bytes
  // in the script but must give one item with its code page 866 code, so Я becomes 0x9F.
  for (const Case& c : cases) {
    KeyScript script = Parse(c.Text);
    ASSERT_EQ(script.Items.size(), 1u) << c.Text;
    EXPECT_EQ(script.Items[0].Type, c.Type) << c.Text;
    EXPECT_EQ(script.Items[0].Code, c.Code) << c.Text;
  }
}

TEST(KeyScript, WaitsShotsCommentsAndLineBreaks) {
  // The \t is a tab, followed by the keys a and b. The comment, the blanks that open a line and
  // the line breaks give no items, but the blank before <wait 250> does, which makes eight.
  KeyScript script = Parse("# a comment\r\n  \tab <wait 250>\n<shot menu-1>c d\n");
  ASSERT_EQ(script.Items.size(), 8u);
  EXPECT_EQ(script.Items[0].Code, 'a');
  EXPECT_EQ(script.Items[1].Code, 'b');
  EXPECT_EQ(script.Items[2].Code, ' ');
  EXPECT_EQ(script.Items[3].Type, Kind::Wait);
  EXPECT_EQ(script.Items[3].Millis, 250u);
  EXPECT_EQ(script.Items[4].Type, Kind::Shot);
  EXPECT_EQ(ShotName(script, script.Items[4]), "menu-1");
  EXPECT_EQ(script.Items[5].Code, 'c');
  EXPECT_EQ(script.Items[6].Code, ' ');  // blanks inside a line are typed
  EXPECT_EQ(script.Items[7].Code, 'd');
  EXPECT_TRUE(Parse("").Items.empty());
}

TEST(KeyScript, MalformedTokensAreRefusedWithTheirLine) {
  // 256 is one past the highest code, a shot name may hold no slash and no leading dot, and \xff
  // cannot occur in UTF-8.
  const char* bad[] = {"<Bogus>",
                       "<code 256>",
                       "<code x>",
                       "<wait>",
                       "<wait -1>",
                       "<shot ../x>",
                       "<shot a/b>",
                       "<shot .hidden>",
                       "no close <Up",
                       "\xff",
                       "€ not in the code page"};
  for (const char* text : bad) {
    KeyScript script;
    int line = 0;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(std::string("ok\n# fine\n") + text, script, line, error)) << text;
    EXPECT_EQ(line, 3) << text;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
