// The browser's key-downs made into the PC's keystrokes, the way the desktop window makes its
// host's: the key for keys that do something, the typed character for text, the keypad by what
// Num Lock makes it, and Ctrl+letter, Alt+letter and Cmd+Backspace by the modifier rules that the
// window follows too (platform/pc/host_modifiers.h).
//
// A browser names each key-down twice: Key, what it types or does under the keyboard's layout,
// Shift and Num Lock ("a", "A", "ф", "ArrowUp", "Home" for keypad 7 with Num Lock off), and Code,
// the place of the key ("KeyA", "Numpad7"). Unlike the desktop's, one event carries both, so a
// key-down is one keystroke or none at once, with nothing held back.
#pragma once

#include <optional>
#include <string>

#include "platform/pc/keyboard.h"

struct BrowserKeyDown {
  std::string Key;   // KeyboardEvent.key
  std::string Code;  // KeyboardEvent.code
  bool Ctrl = false;
  bool Alt = false;
  bool Meta = false;      // Cmd on a Mac, the Windows key elsewhere
  bool AltGraph = false;  // AltGr held: Key is what it types
};

// The keystroke of a key-down; none for modifiers alone, dead keys, characters outside code
// page 866, Ctrl with a key that is not a letter, and Meta with anything but Backspace (which
// gives Ins, for keyboards without one).
std::optional<Keystroke> TranslateBrowserKey(const BrowserKeyDown& key);
