/*
 * Keeps at most one keystroke pending: KeyDown pushes or holds it, then Text replaces or releases
 * it, or Settle releases it on timeout.
 */
#include "platform/window/host_keystrokes.h"

#include <algorithm>

#include "platform/pc/cp866.h"
#include "platform/pc/utf8.h"

void HostKeystrokes::Release() {
  if (holding_) {
    holding_ = false;
    KeyboardPush(held_);
  }
}

void HostKeystrokes::KeyDown(const KeyDownKeystroke& key, uint32_t now) {
  Release();
  echo_ = key.Echo;
  if (key.Key && key.Replaceable) {
    held_ = *key.Key;
    holding_ = true;
    heldSince_ = now;
  } else if (key.Key) {
    KeyboardPush(*key.Key);
  }
}

void HostKeystrokes::Text(const std::string& utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    char32_t c = 0;
    if (!DecodeUtf8(utf8, pos, c)) {
      // Moves on at least one byte even if decoding left pos unchanged, so the loop ends.
      pos = std::max(pos, start + 1);  // bytes that are not UTF-8 type nothing
      continue;
    }
    if (IsEcho(c, echo_)) {
      echo_ = 0;
      Release();
      continue;
    }
    echo_ = 0;
    // Dropped without a push, even when the character has no code page 866 code.
    holding_ = false;  // the text is what the held key typed
    const int code = UnicodeToCp866(c);
    if (code >= 0) {
      KeyboardPush(Keystroke{false, static_cast<uint8_t>(code)});
    }
  }
}

void HostKeystrokes::Settle(uint32_t now) {
  // Unsigned subtraction survives the counter's wrap: held at 4294967290, now 44 gives 50.
  if (holding_ && now - heldSince_ >= HoldMs) {
    Release();
  }
}

int HostKeystrokes::SettleIn(uint32_t now) const {
  if (!holding_) {
    return -1;
  }
  const uint32_t passed = now - heldSince_;
  // After 20 ms this gives 30; overdue gives 0, since a negative timeout would wait indefinitely.
  return passed >= HoldMs ? 0 : static_cast<int>(HoldMs - passed);
}
