// The keyboard buffer: key codes with the PC's convention, where an extended key reads as 0 and
// then its scan code. Like the PC's buffer it holds at most KeyboardCapacity keystrokes (an
// extended key counts once); a keystroke arriving when it is full is dropped.
#pragma once

#include <cstdint>

constexpr int KeyboardCapacity = 15;

// One keystroke of the PC keyboard, as every display gives it to the buffer and the buffer to
// the program.
struct Keystroke {
  bool Extended = false;  // reads as 0, then Code
  uint8_t Code = 0;       // the code, or the scan code that follows the 0
};

constexpr bool operator==(Keystroke a, Keystroke b) {
  return a.Extended == b.Extended && a.Code == b.Code;
}
constexpr bool operator!=(Keystroke a, Keystroke b) {
  return !(a == b);
}

// The keys that type no character of their own, and Space. The displays translate their host's
// keys to these, and the system compares the codes it reads with their Code (it handles a scan
// code like the character of that code: F1 reads as ';').
constexpr Keystroke KeyBackspace{false, 8};
constexpr Keystroke KeyTab{false, 9};
constexpr Keystroke KeyEnter{false, 13};
constexpr Keystroke KeyEsc{false, 27};
constexpr Keystroke KeySpace{false, 32};
constexpr Keystroke KeyF1{true, 59};
constexpr Keystroke KeyF2{true, 60};
constexpr Keystroke KeyF3{true, 61};
constexpr Keystroke KeyF4{true, 62};
constexpr Keystroke KeyF5{true, 63};
constexpr Keystroke KeyF6{true, 64};
constexpr Keystroke KeyF7{true, 65};
constexpr Keystroke KeyF8{true, 66};
constexpr Keystroke KeyF9{true, 67};
constexpr Keystroke KeyF10{true, 68};
constexpr Keystroke KeyHome{true, 71};
constexpr Keystroke KeyUp{true, 72};
constexpr Keystroke KeyPgUp{true, 73};
constexpr Keystroke KeyLeft{true, 75};
constexpr Keystroke KeyCenter{true, 76};  // the keypad's 5 with Num Lock off
constexpr Keystroke KeyRight{true, 77};
constexpr Keystroke KeyEnd{true, 79};
constexpr Keystroke KeyDown{true, 80};
constexpr Keystroke KeyPgDn{true, 81};
constexpr Keystroke KeyIns{true, 82};
constexpr Keystroke KeyDel{true, 83};
constexpr Keystroke KeyF11{true, 133};
constexpr Keystroke KeyF12{true, 134};

struct NamedKey {
  const char* Name;
  Keystroke Key;
};

// The keys above by name, as key scripts write them between '<' and '>' (in any case). The
// keypad's 5 has no name.
inline constexpr NamedKey NamedKeys[] = {
    {"Enter", KeyEnter}, {"Esc", KeyEsc},     {"Backspace", KeyBackspace},
    {"Tab", KeyTab},     {"Space", KeySpace}, {"Up", KeyUp},
    {"Down", KeyDown},   {"Left", KeyLeft},   {"Right", KeyRight},
    {"Home", KeyHome},   {"End", KeyEnd},     {"PgUp", KeyPgUp},
    {"PgDn", KeyPgDn},   {"Ins", KeyIns},     {"Del", KeyDel},
    {"F1", KeyF1},       {"F2", KeyF2},       {"F3", KeyF3},
    {"F4", KeyF4},       {"F5", KeyF5},       {"F6", KeyF6},
    {"F7", KeyF7},       {"F8", KeyF8},       {"F9", KeyF9},
    {"F10", KeyF10},     {"F11", KeyF11},     {"F12", KeyF12},
};

// The PC's scan code of a letter key, 'a' to 'z' (Alt+X reads 0, 45); 0 for anything else.
uint8_t LetterScanCode(char letter);

// Whether a key code is waiting (polls the display first).
bool KeyPressed();
// The next key code, waiting for one when none is there.
uint8_t ReadKey();

// For the displays and tests.
bool KeyboardPush(Keystroke key);  // false when dropped
bool KeyboardHasRoom();
bool KeyboardEmpty();
void KeyboardClear();  // empty, and no key read yet
// The display's clock reading at the moment the last key code was read.
uint32_t KeyboardLastReadTicks();
