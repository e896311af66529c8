/*
 * Plays key-downs, text input and clock times into a HostKeystrokes and compares the codes that
 * reach the keyboard queue. A key-down with a final code drops the text that echoes it; a
 * replaceable one waits until text, the next key-down or 50 units of the clock decide it.
 */
#include "platform/window/host_keystrokes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pc/keyboard.h"

namespace {

std::vector<int> Drain() {
  std::vector<int> codes;
  while (!KeyboardEmpty()) {
    codes.push_back(ReadKey());
  }
  return codes;
}

// The letter is the text the key may still bring: after Code(3, 'c') a text "c" is dropped, unless
// another key-down came between.
KeyDownKeystroke Code(uint8_t code, char letter = 0) {
  KeyDownKeystroke key;
  key.Key = Keystroke{false, code};
  key.Echo = letter;
  return key;
}

// Text that matches the letter in either case leaves the key as it is, while other text takes its
// place: Held(16, 'q') and then "@" gives '@'. Without a letter, as for keypad 79, the text "1"
// replaces it.
KeyDownKeystroke Held(uint8_t scan, char letter = 0) {
  KeyDownKeystroke key;
  key.Key = Keystroke{true, scan};
  key.Echo = letter;
  key.Replaceable = true;
  return key;
}

// One step of a host's event stream: a key-down, text input, or time passing.
struct Step {
  enum { Down, Text, Time } Type;
  KeyDownKeystroke Key;
  const char* Utf8;
  uint32_t At;
};
Step Down(KeyDownKeystroke key, uint32_t at = 0) {
  return {Step::Down, key, "", at};
}
Step Text(const char* utf8) {
  return {Step::Text, {}, utf8, 0};
}
Step Time(uint32_t at) {
  return {Step::Time, {}, "", at};
}

TEST(HostKeystrokes, KeyDownsAndTheirTextAreOneKeystroke) {
  const KeyDownKeystroke printable{};  // a key whose keystroke is its text
  struct Case {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<int> Want;
  } cases[] = {
      {"text as typed, shifted letters from text",
       {Down(printable), Text("Hello 12.5")},
       {72, 101, 108, 108, 111, 32, 49, 50, 46, 53}},
      {"Cyrillic in code page 866", {Text("\u0416\u0436\u044F")}, {0x86, 0xA6, 0xEF}},
      {"characters outside code page 866 dropped", {Text("a\u20ACb")}, {'a', 'b'}},
      {"bytes that are not UTF-8 type nothing",
       {Text("a\xFF\xC3"
             "b")},
       {'a', 'b'}},
      {"Ctrl+C gives 3 and drops a text c", {Down(Code(3, 'c')), Text("c")}, {3}},
      {"Ctrl+C then a typed c", {Down(Code(3, 'c')), Down(printable), Text("c")}, {3, 'c'}},
      {"Enter and Esc from the key-down", {Down(Code(13)), Down(Code(27))}, {13, 27}},
      {"Alt+X with its text", {Down(Held(45, 'x')), Text("x")}, {0, 45}},
      {"Alt+Shift+X", {Down(Held(45, 'x')), Text("X")}, {0, 45}},
      {"Alt+X without text, once settled", {Down(Held(45, 'x'), 100), Time(150)}, {0, 45}},
      {"Alt+X not yet settled", {Down(Held(45, 'x'), 100), Time(149)}, {}},
      {"AltGr+Q types its character", {Down(Held(16, 'q')), Text("@")}, {'@'}},
      {"keypad 1 with Num Lock on", {Down(Held(79)), Text("1")}, {'1'}},
      {"keypad 1 with Num Lock off", {Down(Held(79), 0), Time(50)}, {0, 79}},
      {"a held key gives way to the next key-down",
       {Down(Held(79), 0), Down(Held(80), 10), Text("2")},
       {0, 79, '2'}},
      {"key repeat repeats", {Down(Held(82)), Text("0"), Down(Held(82)), Text("0")}, {'0', '0'}},
  };
  for (const Case& c : cases) {
    // A case may end with a key still waiting, so the queue and the object both start afresh.
    KeyboardClear();
    HostKeystrokes keys;
    for (const Step& step : c.Steps) {
      if (step.Type == Step::Down) {
        keys.KeyDown(step.Key, step.At);
      } else if (step.Type == Step::Text) {
        keys.Text(step.Utf8);
      } else {
        keys.Settle(step.At);
      }
    }
    EXPECT_EQ(Drain(), c.Want) << c.Name;
  }
}

TEST(HostKeystrokes, SettleTimeOfAHeldKey) {
  HostKeystrokes keys;
  // -1 means that no key is waiting. One held at 1000 is due at 1050, so 40 remain at 1010, and
  // 1080 gives 0 rather than a negative time.
  EXPECT_EQ(keys.SettleIn(0), -1);
  keys.KeyDown(Held(79), 1000);
  EXPECT_EQ(keys.SettleIn(1010), 40);
  EXPECT_EQ(keys.SettleIn(1080), 0);
  keys.Text("1");
  EXPECT_EQ(keys.SettleIn(1080), -1);
  // The text above left a keystroke in the queue, which outlives this test's object.
  KeyboardClear();
}

}  // namespace
