#include "platform/web/browser_keys.h"

#include <cstddef>

#include "platform/pc/cp866.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/utf8.h"

namespace {

struct BrowserName {
  const char* Name;  // KeyboardEvent.key
  PcKey Key;
};

// The keypad's keys name the same keys when Num Lock is off ("Home" for 7), so they need no
// entries of their own.
constexpr BrowserName BrowserNames[] = {
    {"Enter", KeyEnter}, {"Escape", KeyEsc},     {"Backspace", KeyBackspace},
    {"Tab", KeyTab},     {"F1", KeyF1},          {"F2", KeyF2},
    {"F3", KeyF3},       {"F4", KeyF4},          {"F5", KeyF5},
    {"F6", KeyF6},       {"F7", KeyF7},          {"F8", KeyF8},
    {"F9", KeyF9},       {"F10", KeyF10},        {"F11", KeyF11},
    {"F12", KeyF12},     {"Home", KeyHome},      {"ArrowUp", KeyUp},
    {"PageUp", KeyPgUp}, {"ArrowLeft", KeyLeft}, {"ArrowRight", KeyRight},
    {"End", KeyEnd},     {"ArrowDown", KeyDown}, {"PageDown", KeyPgDn},
    {"Insert", KeyIns},  {"Delete", KeyDel},
};

PcKeystroke Plain(uint8_t code) {
  return PcKeystroke{true, false, code};
}

PcKeystroke Extended(uint8_t scan) {
  return PcKeystroke{true, true, scan};
}

PcKeystroke Stroke(PcKey key) {
  return key.Extended ? Extended(key.Code) : Plain(key.Code);
}

bool Named(const BrowserKeyDown& key, PcKeystroke& out) {
  // Keypad 5 is the only key that says "Clear" on a PC keyboard.
  if (key.Key == "Clear" && key.Code == "Numpad5") {
    out = Stroke(KeyCenter);
    return true;
  }
  for (const BrowserName& named : BrowserNames) {
    if (key.Key == named.Name) {
      out = Stroke(named.Key);
      return true;
    }
  }
  return false;
}

// The one character Key types, or 0 when Key is a name ("Shift", "Dead") or not UTF-8.
char32_t TypedCharacter(const std::string& text) {
  size_t at = 0;
  char32_t c = 0;
  if (!DecodeUtf8(text, at, c) || at != text.size()) {
    return 0;
  }
  return c;
}

char LowerLatin(char32_t c) {
  if (c >= 'a' && c <= 'z') {
    return static_cast<char>(c);
  }
  if (c >= 'A' && c <= 'Z') {
    return static_cast<char>(c - 'A' + 'a');
  }
  return 0;
}

// The letter of a letter key as the layout shows it, else by its place (for layouts without
// Latin letters); 0 for other keys.
char LetterOf(const BrowserKeyDown& key, char32_t typed) {
  const char shown = LowerLatin(typed);
  const bool letterPlace = key.Code.size() == 4 && key.Code.compare(0, 3, "Key") == 0 &&
                           LowerLatin(static_cast<unsigned char>(key.Code[3])) != 0;
  if (!letterPlace) {
    return shown;
  }
  return shown != 0 ? shown : LowerLatin(static_cast<unsigned char>(key.Code[3]));
}

PcKeystroke Character(char32_t typed) {
  const int code = UnicodeToCp866(typed);
  return code >= 0 ? Plain(static_cast<uint8_t>(code)) : PcKeystroke{};
}

}  // namespace

PcKeystroke TranslateBrowserKey(const BrowserKeyDown& key) {
  if (key.Meta) {
    return key.Key == "Backspace" ? Stroke(KeyIns) : PcKeystroke{};
  }
  PcKeystroke named;
  if (Named(key, named)) {
    return named;
  }
  const char32_t typed = TypedCharacter(key.Key);
  if (typed == 0) {
    return PcKeystroke{};
  }
  // AltGr types what Key says, whatever the browser reports of Ctrl and Alt with it.
  if (key.AltGraph) {
    return Character(typed);
  }
  const char letter = LetterOf(key, typed);
  if (key.Ctrl) {
    return letter != 0 ? Plain(static_cast<uint8_t>(letter - 'a' + 1)) : PcKeystroke{};
  }
  // Alt with a key that types another character than its letter is an AltGr of its own (the
  // Option key of a Mac): the character is the keystroke, as the window takes it.
  if (key.Alt && letter != 0 && LowerLatin(typed) == letter) {
    return Extended(LetterScanCode(letter));
  }
  return Character(typed);
}
