// Key scripts of the headless display: UTF-8 text typed as it stands, with tokens for the keys
// that have no character, waits and shots. Line breaks, and blanks at the start of a line, are
// not typed; a line whose first non-blank character is '#' is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptItem {
  enum Kind { Key, ExtendedKey, Wait, Shot } Type = Key;
  uint8_t Code = 0;     // Key: the code; ExtendedKey: the scan code
  uint32_t Millis = 0;  // Wait
  std::string Name;     // Shot: the picture's name, without ".png"
};

struct KeyScript {
  std::vector<ScriptItem> Items;
};

// Parses a script. On a malformed token returns false with the 1-based line and a message.
bool ParseKeyScript(const std::string& text, KeyScript& script, int& errorLine, std::string& error);
