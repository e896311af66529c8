#include "platform/web/browser_keys.h"

#include <cstddef>

#include "platform/pc/cp866.h"
#include "platform/pc/host_modifiers.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/utf8.h"

namespace {

struct BrowserName {
  const char* Name;  // KeyboardEvent.key
  Keystroke Key;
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

std::optional<Keystroke> Named(const BrowserKeyDown& key) {
  // Keypad 5 is the only key that says "Clear" on a PC keyboard.
  if (key.Key == "Clear" && key.Code == "Numpad5") {
    return KeyCenter;
  }
  for (const BrowserName& named : BrowserNames) {
    if (key.Key == named.Name) {
      return named.Key;
    }
  }
  return std::nullopt;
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

std::optional<Keystroke> Character(char32_t typed) {
  const int code = UnicodeToCp866(typed);
  if (code < 0) {
    return std::nullopt;
  }
  return Keystroke{false, static_cast<uint8_t>(code)};
}

// A key-down that types a character, for the modifier rules.
HostKeyDown HostKeyDownOf(const BrowserKeyDown& key, char32_t typed) {
  HostKeyDown down;
  down.Letter = LetterOf(key, typed);
  // AltGr types what Key says, whatever the browser reports of Ctrl and Alt with it.
  down.Ctrl = key.Ctrl && !key.AltGraph;
  down.Alt = key.Alt && !key.AltGraph;
  return down;
}

}  // namespace

std::optional<Keystroke> TranslateBrowserKey(const BrowserKeyDown& key) {
  // Cmd's chords are the browser's own, but for the one the modifier rules give a key.
  if (key.Meta) {
    HostKeyDown chord;
    chord.Backspace = key.Key == "Backspace";
    chord.Cmd = true;
    return ModifierKeystroke(chord).Key;
  }
  if (const std::optional<Keystroke> named = Named(key)) {
    return named;
  }
  const char32_t typed = TypedCharacter(key.Key);
  if (typed == 0) {
    return std::nullopt;
  }
  const HostKeyDown down = HostKeyDownOf(key, typed);
  const KeyDownKeystroke ruled = ModifierKeystroke(down);
  // The key's text comes with its key-down: a replaceable keystroke is settled at once (Alt
  // typing another character than its letter is an AltGr of its own, the Option key of a Mac).
  if (ruled.Key && (!ruled.Replaceable || IsEcho(typed, ruled.Echo))) {
    return ruled.Key;
  }
  if (down.Ctrl) {
    return std::nullopt;  // Ctrl with a key that is not a letter
  }
  return Character(typed);
}
