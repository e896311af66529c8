#include "platform/window/host_keystrokes.h"

#include <algorithm>

#include "platform/pc/cp866.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/utf8.h"

namespace {

void Push(const HostKeyDown& key) {
  KeyboardPush(Keystroke{key.Extended, key.Code});
}

bool IsEcho(char32_t c, char letter) {
  return letter != 0 &&
         (c == static_cast<char32_t>(letter) || c == static_cast<char32_t>(letter - 'a' + 'A'));
}

}  // namespace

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
      KeyboardPush(Keystroke{false, static_cast<uint8_t>(code)});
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
