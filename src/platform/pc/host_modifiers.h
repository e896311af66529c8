// What the modifiers held with a host's key-down make of it on the PC, the same for every host
// (the window, the browser): Ctrl+letter and Alt+letter give the PC's codes of those chords,
// Cmd+Backspace gives Ins. Each host first tells its own key-down in the terms of HostKeyDown.
#pragma once

#include <optional>

#include "platform/pc/keyboard.h"

// A key-down as the rules need it, in no host's terms.
struct HostKeyDown {
  char Letter = 0;  // 'a' to 'z' for a letter key (by the layout, else by its place); 0 for others
  bool Backspace = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Cmd = false;  // Command on a Mac, the Windows key elsewhere
};

// A key-down's keystroke as far as the key-down tells it; what the key types may come with it
// (the browser) or after it (the window's text input).
struct KeyDownKeystroke {
  std::optional<Keystroke> Key;  // none: what the key types, if anything, is the keystroke
  char Echo = 0;  // 'a' to 'z': the key typing this letter, in either case, types no more
  bool Replaceable = false;  // the key typing another character than Echo gives that instead
};

// Cmd+Backspace (a Mac's Delete) gives Ins, for keyboards without one. Ctrl+letter gives 1 to 26,
// echoed by its letter. Alt+letter gives 0 and the letter's scan code, echoed by its letter and
// replaceable: AltGr, and a Mac's Option, type characters with letter keys. With Ctrl and Alt
// both, Ctrl's rule holds. Any other key-down has no keystroke here: its host tells what it gives.
KeyDownKeystroke ModifierKeystroke(const HostKeyDown& key);

// Whether c is the echo letter, in either case; no character is the echo of no letter (0).
bool IsEcho(char32_t c, char letter);
