/*
 * Tests the key-script parser by a round trip: the bytes become text, the text a script, and the
 * script is printed in one fixed spelling and parsed again, after which both item lists must
 * agree. Text the parser takes must also pass the UTF-8 check made here from byte ranges. A
 * refused text ends the run quietly only if the refusal gave a reason and a line number. Any
 * broken expectation aborts.
 */
#include "fuzz/key_script_entry.h"

#include <cctype>
#include <cstdlib>

namespace {

struct ExtendedName {
  uint8_t Scan;
  const char* Name;
};

// The extended keys a script can name, as the README lists them.
constexpr ExtendedName ExtendedNames[] = {
    {72, "Up"},   {80, "Down"}, {75, "Left"}, {77, "Right"}, {71, "Home"}, {79, "End"},
    {73, "PgUp"}, {81, "PgDn"}, {82, "Ins"},  {83, "Del"},   {59, "F1"},   {60, "F2"},
    {61, "F3"},   {62, "F4"},   {63, "F5"},   {64, "F6"},    {65, "F7"},   {66, "F8"},
    {67, "F9"},   {68, "F10"},  {133, "F11"}, {134, "F12"},
};

// Searched by scan code, so 72 gives the token for Up. A key the parser learns to name needs a row
// in the table too, or printing it aborts.
std::string ExtendedToken(uint8_t scan) {
  for (const ExtendedName& key : ExtendedNames) {
    if (key.Scan == scan) {
      return std::string("<") + key.Name + ">";
    }
  }
  std::abort();  // the parser made an extended key that no token names
}

std::string ItemText(const KeyScript& script, const ScriptItem& item) {
  switch (item.Type) {
    case ScriptItem::Key:
      // isalnum depends on the current locale, so the second test sends bytes from 0x80 up to the
      // numeric form. Punctuation goes there as well: a less-than sign prints as code 60 and
      // cannot open a token.
      if (std::isalnum(item.Code) != 0 && item.Code < 0x80) {
        return std::string(1, static_cast<char>(item.Code));
      }
      return "<code " + std::to_string(item.Code) + ">";
    case ScriptItem::ExtendedKey:
      return ExtendedToken(item.Code);
    case ScriptItem::Wait:
      return "<wait " + std::to_string(item.Millis) + ">";
    case ScriptItem::Shot:
      return "<shot " + ShotName(script, item) + ">";
  }
  std::abort();
}

bool SameItems(const KeyScript& a, const KeyScript& b) {
  if (a.Items.size() != b.Items.size()) {
    return false;
  }
  for (size_t i = 0; i < a.Items.size(); ++i) {
    const ScriptItem& x = a.Items[i];
    const ScriptItem& y = b.Items[i];
    // Compares just the field the item's type uses; each shot's name is looked up through its own
    // script.
    const bool same =
        x.Type == y.Type && (x.Type == ScriptItem::Wait   ? x.Millis == y.Millis
                             : x.Type == ScriptItem::Shot ? ShotName(a, x) == ShotName(b, y)
                                                          : x.Code == y.Code);
    if (!same) {
      return false;
    }
  }
  return true;
}

// An index past the end is out of range, so a sequence cut off by the end of the text fails
// without a read beyond it.
bool InRange(const std::string& text, size_t i, int low, int high) {
  if (i >= text.size()) {
    return false;
  }
  const int c = static_cast<unsigned char>(text[i]);
  return c >= low && c <= high;
}

// The length of the well-formed sequence at i, or 0 (Unicode, table 3-7).
size_t SequenceAt(const std::string& text, size_t i) {
  const int c = static_cast<unsigned char>(text[i]);
  // Some lead bytes narrow the second byte's range: E0 and F0 to bar overlong forms, ED to bar
  // surrogates, F4 to stay within U+10FFFF. ED A0 80 fails because A0 is above 9F.
  int second[2] = {0x80, 0xBF};
  size_t length = 0;
  if (c <= 0x7F) {
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    second[0] = c == 0xE0 ? 0xA0 : 0x80;
    second[1] = c == 0xED ? 0x9F : 0xBF;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    second[0] = c == 0xF0 ? 0x90 : 0x80;
    second[1] = c == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (!InRange(text, i + 1, second[0], second[1])) {
    return 0;
  }
  for (size_t k = 2; k < length; ++k) {
    if (!InRange(text, i + k, 0x80, 0xBF)) {
      return 0;
    }
  }
  return length;
}

}  // namespace

bool WellFormedUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceAt(text, i);
    // Leaving on 0 also keeps the loop from standing still at a bad byte.
    if (length == 0) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string PrintKeyScript(const KeyScript& script) {
  std::string text;
  for (const ScriptItem& item : script.Items) {
    text += ItemText(script, item);
  }
  return text;
}

void ExerciseKeyScript(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  KeyScript script;
  int line = 0;
  std::string error;
  if (!ParseKeyScript(text, script, line, error)) {
    if (error.empty() || line < 1) {
      std::abort();  // a refusal names its line and says why
    }
    return;
  }
  KeyScript again;
  if (!WellFormedUtf8(text) || !ParseKeyScript(PrintKeyScript(script), again, line, error) ||
      !SameItems(script, again)) {
    std::abort();
  }
}
