#include "platform/web/browser_keys.h"

#include <array>
#include <cstddef>

#include "platform/pc/cp866.h"
#include "platform/pc/utf8.h"

namespace {

// The PC's codes of the keys below, by name.
constexpr uint8_t CodeBackspace = 8;
constexpr uint8_t CodeTab = 9;
constexpr uint8_t CodeEnter = 13;
constexpr uint8_t CodeEsc = 27;
constexpr uint8_t ScanF1 = 59;  // F1 to F10 follow one another
constexpr uint8_t ScanHome = 71;
constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanPgUp = 73;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanKeypadCentre = 76;  // keypad 5 with Num Lock off
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanEnd = 79;
constexpr uint8_t ScanDown = 80;
constexpr uint8_t ScanPgDn = 81;
constexpr uint8_t ScanIns = 82;
constexpr uint8_t ScanDel = 83;
constexpr uint8_t ScanF11 = 133;
constexpr uint8_t ScanF12 = 134;
// The rows of the PC keyboard: Q to P from 16, A to L from 30, Z to M from 44.
constexpr std::array<uint8_t, 26> LetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};

struct NamedKey {
  const char* Name;  // KeyboardEvent.key
  bool Extended;
  uint8_t Code;
};

// The keypad's keys name the same keys when Num Lock is off ("Home" for 7), so they need no
// entries of their own.
constexpr NamedKey NamedKeys[] = {
    {"Enter", false, CodeEnter},
    {"Escape", false, CodeEsc},
    {"Backspace", false, CodeBackspace},
    {"Tab", false, CodeTab},
    {"F11", true, ScanF11},
    {"F12", true, ScanF12},
    {"Home", true, ScanHome},
    {"ArrowUp", true, ScanUp},
    {"PageUp", true, ScanPgUp},
    {"ArrowLeft", true, ScanLeft},
    {"ArrowRight", true, ScanRight},
    {"End", true, ScanEnd},
    {"ArrowDown", true, ScanDown},
    {"PageDown", true, ScanPgDn},
    {"Insert", true, ScanIns},
    {"Delete", true, ScanDel},
};

PcKeystroke Plain(uint8_t code) {
  return PcKeystroke{true, false, code};
}

PcKeystroke Extended(uint8_t scan) {
  return PcKeystroke{true, true, scan};
}

// F1 to F10 by their number.
bool FunctionKey(const std::string& name, PcKeystroke& out) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') {
    return false;
  }
  int number = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') {
      return false;
    }
    number = number * 10 + (name[i] - '0');
  }
  if (number < 1 || number > 10) {
    return false;
  }
  out = Extended(static_cast<uint8_t>(ScanF1 + number - 1));
  return true;
}

bool Named(const BrowserKeyDown& key, PcKeystroke& out) {
  if (FunctionKey(key.Key, out)) {
    return true;
  }
  // Keypad 5 is the only key that says "Clear" on a PC keyboard.
  if (key.Key == "Clear" && key.Code == "Numpad5") {
    out = Extended(ScanKeypadCentre);
    return true;
  }
  for (const NamedKey& named : NamedKeys) {
    if (key.Key == named.Name) {
      out = named.Extended ? Extended(named.Code) : Plain(named.Code);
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
    return key.Key == "Backspace" ? Extended(ScanIns) : PcKeystroke{};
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
    return Extended(LetterScans[static_cast<size_t>(letter - 'a')]);
  }
  return Character(typed);
}
