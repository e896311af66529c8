/*
 * Queues keystrokes between the display, which is polled for them, and the program, which reads
 * them as single codes. An extended key takes two ReadKey calls, with PrefixRead remembering
 * between them that its 0 was given. The state is shared by the whole process and has no lock.
 */
#include "platform/pc/keyboard.h"

#include <cstddef>
#include <cstring>
#include <deque>

#include "platform/pc/display.h"

namespace {

std::deque<Keystroke> Buffer;
bool PrefixRead = false;  // the 0 of the extended key at the front was read
uint32_t LastReadTicks = 0;

}  // namespace

uint8_t LetterScanCode(char letter) {
  // The letter rows of the PC keyboard, each numbered on from the scan code of its first key.
  struct Row {
    const char* Letters;
    uint8_t First;
  };
  static constexpr Row Rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  // strchr also finds the terminating 0, so without this check a letter of 0 would give 16 + 10 =
  // 26.
  if (letter < 'a' || letter > 'z') {
    return 0;
  }
  for (const Row& row : Rows) {
    if (const char* at = std::strchr(row.Letters, letter)) {
      return static_cast<uint8_t>(row.First + (at - row.Letters));
    }
  }
  return 0;
}

bool KeyPressed() {
  CurrentDisplay().PollKeys(false);
  return !Buffer.empty();
}

uint8_t ReadKey() {
  CurrentDisplay().PollKeys(false);
  if (Buffer.empty()) {
    CurrentDisplay().PollKeys(true);
  }
  LastReadTicks = CurrentDisplay().Ticks();
  Keystroke& key = Buffer.front();
  // The key stays at the front after its 0, so KeyPressed still reports the second code.
  if (key.Extended && !PrefixRead) {
    PrefixRead = true;
    return 0;
  }
  const uint8_t code = key.Code;
  Buffer.pop_front();
  PrefixRead = false;
  return code;
}

bool KeyboardPush(Keystroke key) {
  if (!KeyboardHasRoom()) {
    return false;
  }
  Buffer.push_back(key);
  return true;
}

bool KeyboardHasRoom() {
  return Buffer.size() < static_cast<std::size_t>(KeyboardCapacity);
}

bool KeyboardEmpty() {
  return Buffer.empty();
}

void KeyboardClear() {
  Buffer.clear();
  PrefixRead = false;
  LastReadTicks = 0;
}

uint32_t KeyboardLastReadTicks() {
  return LastReadTicks;
}
