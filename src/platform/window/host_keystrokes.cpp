#include "platform/window/host_keystrokes.h"

#include <algorithm>
#include <array>

#include "platform/pc/cp866.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/utf8.h"

namespace {

void Push(const HostKeyDown& key) {
  if (key.Extended) {
    KeyboardPushExtended(key.Code);
  } else {
    KeyboardPush(key.Code);
  }
}

bool IsEcho(char32_t c, char letter) {
  return letter != 0 &&
         (c == static_cast<char32_t>(letter) || c == static_cast<char32_t>(letter - 'a' + 'A'));
}

}  // namespace

uint8_t LetterScanCode(char letter) {
  // The rows of the PC keyboard: Q to P from 16, A to L from 30, Z to M from 44.
  static constexpr std::array<uint8_t, 26> Codes = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};
  if (letter < 'a' || letter > 'z') {
    return 0;
  }
  return Codes[static_cast<size_t>(letter - 'a')];
}

void HostKeystrokes::Release() {
  if (holding_) {
    holding_ = false;
    Push(held_);
  }
}

void HostKeystrokes::KeyDown(const HostKeyDown& key, uint32_t now) {
  Release();
  echo_ = key.Letter;
  if (key.Held) {
    held_ = key;
    holding_ = true;
    heldSince_ = now;
  } else if (key.Gives) {
    Push(key);
  }
}

void HostKeystrokes::Text(const std::string& utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    char32_t c = 0;
    if (!DecodeUtf8(utf8, pos, c)) {
      pos = std::max(pos, start + 1);  // bytes that are not UTF-8 type nothing
      continue;
    }
    if (IsEcho(c, echo_)) {
      echo_ = 0;
      Release();
      continue;
    }
    echo_ = 0;
    holding_ = false;  // the text is what the held key typed
    const int code = UnicodeToCp866(c);
    if (code >= 0) {
      KeyboardPush(static_cast<uint8_t>(code));
    }
  }
}

void HostKeystrokes::Settle(uint32_t now) {
  if (holding_ && now - heldSince_ >= HoldMs) {
    Release();
  }
}

int HostKeystrokes::SettleIn(uint32_t now) const {
  if (!holding_) {
    return -1;
  }
  const uint32_t passed = now - heldSince_;
  return passed >= HoldMs ? 0 : static_cast<int>(HoldMs - passed);
}
