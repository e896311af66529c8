// Key scripts of the headless display: UTF-8 text typed as it stands, with tokens for the keys
// that have no character, waits and shots. Line breaks, and blanks at the start of a line, are
// not typed; a line whose first non-blank character is '#' is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/keyboard.h"

// Four bytes an item: a script of plain characters holds one item for each of its bytes, so the
// items' memory is what bounds a script's (about four times its size). Type, and then either Code
// or the 30 bits of Millis and ShotIndex, share one 32-bit word.
struct ScriptItem {
  enum Kind : uint32_t { Key, ExtendedKey, Wait, Shot };
  ScriptItem() : Word(0) {}
  union {
    uint32_t Word;  // all of them at once: 0 is the key code 0
    struct {
      uint32_t Type : 2;  // a Kind
      uint32_t Code : 8;  // Key: the code; ExtendedKey: the scan code
    };
    struct {
      uint32_t : 2;
      uint32_t Millis : 30;  // Wait: up to 86400000
    };
    struct {
      uint32_t : 2;
      uint32_t ShotIndex : 30;  // Shot: where its name is in KeyScript::ShotNames
    };
  };
};
static_assert(sizeof(ScriptItem) == 4, "an item is one 32-bit word");

struct KeyScript {
  std::vector<ScriptItem> Items;
  std::vector<std::string> ShotNames;  // the pictures' names, without ".png"
};

// The item that types a keystroke, and the keystroke of a Key or ExtendedKey item.
ScriptItem KeyItem(Keystroke key);
Keystroke ItemKeystroke(const ScriptItem& item);

// The name of a Shot item of the script.
inline const std::string& ShotName(const KeyScript& script, const ScriptItem& item) {
  return script.ShotNames[item.ShotIndex];
}

// Parses a script. Returns false with the 1-based line and a message on a malformed token or on
// a line that is not UTF-8 (strictly, comments included: "the text is not UTF-8").
bool ParseKeyScript(const std::string& text, KeyScript& script, int& errorLine, std::string& error);
