/*
 * Turns a key-down with modifiers into a PC keystroke, the first matching rule winning, and tests
 * typed characters against its echo letter.
 */
#include "platform/pc/host_modifiers.h"

KeyDownKeystroke ModifierKeystroke(const HostKeyDown& key) {
  KeyDownKeystroke given;
  if (key.Cmd && key.Backspace) {
    given.Key = KeyIns;
  } else if (key.Letter != 0 && key.Ctrl) {
    // 'c' gives 99 - 97 + 1 = 3.
    given.Key = Keystroke{false, static_cast<uint8_t>(key.Letter - 'a' + 1)};
    given.Echo = key.Letter;
  } else if (key.Letter != 0 && key.Alt) {
    given.Key = Keystroke{true, LetterScanCode(key.Letter)};
    given.Echo = key.Letter;
    given.Replaceable = true;
  }
  return given;
}

bool IsEcho(char32_t c, char letter) {
  // Without the test for 0, a NUL character would match no letter.
  return letter != 0 &&
         (c == static_cast<char32_t>(letter) || c == static_cast<char32_t>(letter - 'a' + 'A'));
}
