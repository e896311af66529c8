// The host's key-downs and text input made into the PC's keystrokes, into the keyboard buffer.
//
// Printable characters come from text input, so that every keyboard layout types what its keys
// show (AltGr included); they are converted to code page 866, and characters outside it are
// dropped. Other keys give their keystroke from the key-down. A key-down and the text input it
// produces are one keystroke, never two:
//   - Ctrl+letter gives 1 to 26 at once; text of its letter is dropped (some hosts send it).
//   - Alt+letter gives 0 and the letter's scan code; its text (the letter) is dropped. Text of
//     another character means the key was AltGr: the text is the keystroke instead.
//   - A keypad digit or point reports as such whatever Num Lock says; only its text differs. The
//     key-down is held until its text comes (Num Lock on: the digit or point) or does not come
//     within HoldMs (Num Lock off: the extended key of the keypad's second meaning).
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc/host_modifiers.h"
#include "platform/pc/keyboard.h"

class HostKeystrokes {
 public:
  static constexpr uint32_t HoldMs = 50;

  // A key-down at this moment (milliseconds). A replaceable keystroke is held until its text
  // comes or HoldMs pass; a held earlier one gives its keystroke first.
  void KeyDown(const KeyDownKeystroke& key, uint32_t now);
  // Text input, UTF-8.
  void Text(const std::string& utf8);
  // Gives a held key-down its keystroke once HoldMs have passed without its text.
  void Settle(uint32_t now);
  // Milliseconds until Settle has work; -1 when nothing is held.
  int SettleIn(uint32_t now) const;

 private:
  void Release();

  Keystroke held_;
  bool holding_ = false;
  uint32_t heldSince_ = 0;
  char echo_ = 0;  // the letter of the last key-down, while its text may still come
};
