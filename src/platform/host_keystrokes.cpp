/*
 * Turns key-down and text events into codes for the keyboard. KeyDown pushes a key's code at once
 * or, for a Held key, keeps it back until the text that follows shows what it typed: its own
 * letter releases the key, other text takes its place. If no text comes, Settle releases it after
 * HoldMs. A new KeyDown first releases an older held key, so the keystrokes keep their order.
 */
#include "platform/host_keystrokes.h"

#include <array>

#include "platform/cp866.h"
#include "platform/keyboard.h"

namespace {

void Push(const HostKeyDown& key) {
  if (key.Extended) {
    KeyboardPushExtended(key.Code);
  } else {
    KeyboardPush(key.Code);
  }
}

// One character of UTF-8 at pos, moving pos past it; U+FFFD for a malformed sequence.
char32_t NextChar(const std::string& text, size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos++]);
  int more = 0;
  char32_t c = lead;
  if (lead >= 0xF0) {
    more = 3;
    c = lead & 0x07;
  } else if (lead >= 0xE0) {
    more = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xC0) {
    more = 1;
    c = lead & 0x1F;
  } else if (lead >= 0x80) {
    return 0xFFFD;
  }
  for (; more > 0; --more) {
    // The byte that breaks a sequence is not consumed, so the next call reads it as a new lead.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      return 0xFFFD;
    }
    // For the bytes D0 96 the lead gives 0x10, and 0x10 << 6 | 0x16 is U+0416.
    c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  return c;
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
    const char32_t c = NextChar(utf8, pos);
    if (IsEcho(c, echo_)) {
      // Cleared at the first match, so a second equal letter in the text is typed. If the key was
      // pushed at once, Release does nothing and the echo is just swallowed.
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
