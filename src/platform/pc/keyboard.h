// The keyboard buffer: key codes with the PC's convention, where an extended key reads as 0 and
// then its scan code. Like the PC's buffer it holds at most KeyboardCapacity keystrokes (an
// extended key counts once); a keystroke arriving when it is full is dropped.
#pragma once

#include <cstdint>

constexpr int KeyboardCapacity = 15;

// Codes the system's dialogs compare keys with: plain keys, and the scan codes that follow a 0.
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyUp = 72;
constexpr uint8_t KeyDown = 80;

// Whether a key code is waiting (polls the display first).
bool KeyPressed();
// The next key code, waiting for one when none is there.
uint8_t ReadKey();

// For the displays and tests.
bool KeyboardPush(uint8_t code);          // one plain keystroke; false when dropped
bool KeyboardPushExtended(uint8_t scan);  // 0 then the scan code, one keystroke
bool KeyboardHasRoom();
bool KeyboardEmpty();
void KeyboardClear();  // empty, and no key read yet
// The display's clock reading at the moment the last key code was read.
uint32_t KeyboardLastReadTicks();
