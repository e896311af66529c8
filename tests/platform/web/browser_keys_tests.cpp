#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Modifiers {
  bool Ctrl = false;
  bool Alt = false;
  bool Meta = false;
  bool AltGraph = false;
};

constexpr Modifiers None{};
constexpr Modifiers Ctrl{true, false, false, false};
constexpr Modifiers Alt{false, true, false, false};
constexpr Modifiers Meta{false, false, true, false};
// AltGr as Windows reports it: Ctrl and Alt held besides.
constexpr Modifiers AltGr{true, true, false, true};

struct Case {
  const char* Key;
  const char* Code;
  Modifiers Held;
  int Want;  // the plain code; 1000 + the scan code for an extended key; -1 for none
};

int Outcome(const Case& c) {
  BrowserKeyDown down;
  down.Key = c.Key;
  down.Code = c.Code;
  down.Ctrl = c.Held.Ctrl;
  down.Alt = c.Held.Alt;
  down.Meta = c.Held.Meta;
  down.AltGraph = c.Held.AltGraph;
  const std::optional<Keystroke> key = TranslateBrowserKey(down);
  if (!key) {
    return -1;
  }
  return key->Extended ? 1000 + key->Code : key->Code;
}

TEST(BrowserKeys, GiveThePcsCodesAsTheWindowDoes) {
  const Case cases[] = {
      // Text as the layout types it, in code page 866.
      {"a", "KeyA", None, 'a'},
      {"A", "KeyA", None, 'A'},
      {"1", "Digit1", None, '1'},
      {"+", "Equal", None, '+'},
      {" ", "Space", None, 32},
      {"ф", "KeyA", None, 0xE4},
      {"Ж", "Semicolon", None, 0x86},
      {"é", "KeyE", None, -1},  // not in code page 866
      // Keys with codes of their own, whatever is held with them.
      {"Enter", "Enter", None, 13},
      {"Enter", "NumpadEnter", None, 13},
      {"Escape", "Escape", None, 27},
      {"Backspace", "Backspace", None, 8},
      {"Tab", "Tab", None, 9},
      {"Enter", "Enter", Ctrl, 13},
      {"F1", "F1", None, 1059},
      {"F10", "F10", None, 1068},
      {"F11", "F11", None, 1133},
      {"F12", "F12", None, 1134},
      {"F13", "F13", None, -1},
      {"ArrowUp", "ArrowUp", None, 1072},
      {"ArrowDown", "ArrowDown", None, 1080},
      {"ArrowLeft", "ArrowLeft", None, 1075},
      {"ArrowRight", "ArrowRight", None, 1077},
      {"Home", "Home", None, 1071},
      {"End", "End", None, 1079},
      {"PageUp", "PageUp", None, 1073},
      {"PageDown", "PageDown", None, 1081},
      {"Insert", "Insert", None, 1082},
      {"Delete", "Delete", None, 1083},
      // The keypad: digits with Num Lock on, the keys of its second meaning with it off.
      {"7", "Numpad7", None, '7'},
      {"Home", "Numpad7", None, 1071},
      {"Clear", "Numpad5", None, 1076},
      {".", "NumpadDecimal", None, '.'},
      {"Delete", "NumpadDecimal", None, 1083},
      {"Insert", "Numpad0", None, 1082},
      // Ctrl+letter is 1 to 26, the letter by the layout or else by its place.
      {"a", "KeyA", Ctrl, 1},
      {"Z", "KeyZ", Ctrl, 26},
      {"z", "KeyY", Ctrl, 26},  // a German layout's Z
      {"я", "KeyZ", Ctrl, 26},
      {"1", "Digit1", Ctrl, -1},
      // Alt+letter is 0 and the letter's scan code; Alt typing another character is an AltGr.
      {"x", "KeyX", Alt, 1045},
      {"Q", "KeyQ", Alt, 1016},
      {"m", "KeyM", Alt, 1050},
      {"ф", "KeyA", Alt, 0xE4},
      {"å", "KeyA", Alt, -1},
      // AltGr types what it shows.
      {"@", "KeyQ", AltGr, '@'},
      {"q", "KeyQ", AltGr, 'q'},
      // Cmd stays the browser's, but Cmd+Delete (Backspace) gives Ins.
      {"Backspace", "Backspace", Meta, 1082},
      {"r", "KeyR", Meta, -1},
      // Keys that type nothing.
      {"Shift", "ShiftLeft", None, -1},
      {"Dead", "Quote", None, -1},
      {"Unidentified", "", None, -1},
      {"", "", None, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Outcome(c), c.Want) << c.Key << " " << c.Code;
  }
}

}  // namespace
