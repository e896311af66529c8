/*
 * Turns the text of a key script into a list of ScriptItems and shot names. ParseKeyScript cuts
 * the text into lines, and ParseLine cuts a line into characters and tokens, handing what stands
 * between '<' and '>' to ParseToken. Items keep the order of the text. The first failure stops the
 * parse: the message is set where the fault is found, and ParseKeyScript adds the line number.
 */
#include "platform/headless/key_script.h"

#include <cctype>
#include <cstring>

#include "platform/pc/cp866.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/utf8.h"

namespace {

// Letter case does not count, so <Wait 5> and <WAIT 5> are the same token. The casts matter
// because tolower is undefined for a negative char.
bool SameWord(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Takes decimal digits only, no sign or blanks, and leaves value untouched on failure. Ten digits
// keep v at 9999999999 at most, so the 64-bit sum cannot wrap before it is compared with max.
bool ParseNumber(const std::string& text, uint32_t max, uint32_t& value) {
  if (text.empty() || text.size() > 10) {
    return false;
  }
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > max) {
    return false;
  }
  value = static_cast<uint32_t>(v);
  return true;
}

// A shot's name becomes a file name in the shots folder: letters, digits, '_', '-' and '.',
// not starting with '.', so that no name can reach outside that folder.
bool SafeShotName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') {
    return false;
  }
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

// The token between '<' and '>'.
bool ParseToken(const std::string& body, ScriptItem& item, KeyScript& script, std::string& error) {
  for (const NamedKey& named : NamedKeys) {
    if (SameWord(body, named.Name)) {
      item = KeyItem(named.Key);
      return true;
    }
  }
  // The script's own escape: a '<' typed as it stands would open a token.
  if (SameWord(body, "lt")) {
    item = KeyItem(Keystroke{false, '<'});
    return true;
  }
  const size_t space = body.find(' ');
  if (space == std::string::npos) {
    error = "unknown token <" + body + ">";
    return false;
  }
  // For <wait 500> the word is "wait" and arg is "500"; extra blanks between them are skipped.
  // With nothing after the blank, arg is empty, which ParseNumber and SafeShotName refuse.
  const std::string word = body.substr(0, space);
  const size_t argStart = body.find_first_not_of(' ', space);
  const std::string arg = argStart == std::string::npos ? std::string() : body.substr(argStart);
  uint32_t value = 0;
  if (SameWord(word, "code")) {
    if (!ParseNumber(arg, 255, value)) {
      error = "<code N> needs a number from 0 to 255";
      return false;
    }
    item = KeyItem(Keystroke{false, static_cast<uint8_t>(value)});
    return true;
  }
  if (SameWord(word, "wait")) {
    if (!ParseNumber(arg, 86400000, value)) {
      error = "<wait MS> needs a number of milliseconds up to 86400000";
      return false;
    }
    item.Type = ScriptItem::Wait;
    item.Millis = value;
    return true;
  }
  if (SameWord(word, "shot")) {
    if (!SafeShotName(arg)) {
      error = "<shot NAME> needs a name of letters, digits, '_', '-' and '.'";
      return false;
    }
    item.Type = ScriptItem::Shot;
    // Taken before the push, so the first shot gets 0, the place its name then fills. A repeated
    // name gets an entry of its own.
    item.ShotIndex = static_cast<uint32_t>(script.ShotNames.size());
    script.ShotNames.push_back(arg);
    return true;
  }
  error = "unknown token <" + body + ">";
  return false;
}

bool ParseLine(const std::string& line, KeyScript& script, std::string& error) {
  size_t i = line.find_first_not_of(" \t");
  // Only here does '#' start a comment; further on in a line it is typed, as blanks are.
  if (i == std::string::npos || line[i] == '#') {
    return true;
  }
  while (i < line.size()) {
    ScriptItem item;
    if (line[i] == '<') {
      const size_t close = line.find('>', i);
      if (close == std::string::npos) {
        error = "'<' without its '>' (type <lt> for the character)";
        return false;
      }
      if (!ParseToken(line.substr(i + 1, close - i - 1), item, script, error)) {
        return false;
      }
      i = close + 1;
    } else {
      char32_t u = 0;
      // This branch does not step i itself: the loop relies on DecodeUtf8 to move it past the
      // character.
      if (!DecodeUtf8(line, i, u)) {
        error = "the text is not UTF-8";
        return false;
      }
      const int code = UnicodeToCp866(u);
      if (code < 0) {
        error = "a character that code page 866 does not hold";
        return false;
      }
      item = KeyItem(Keystroke{false, static_cast<uint8_t>(code)});
    }
    script.Items.push_back(item);
  }
  return true;
}

}  // namespace

ScriptItem KeyItem(Keystroke key) {
  ScriptItem item;
  item.Type = key.Extended ? ScriptItem::ExtendedKey : ScriptItem::Key;
  item.Code = key.Code;
  return item;
}

Keystroke ItemKeystroke(const ScriptItem& item) {
  return Keystroke{item.Type == ScriptItem::ExtendedKey, static_cast<uint8_t>(item.Code)};
}

bool ParseKeyScript(const std::string& text, KeyScript& script, int& errorLine,
                    std::string& error) {
  script = KeyScript{};
  // Every item takes at least one byte of the text: room for them all at once, and no copy of
  // the items as they grow (pages never written take no memory).
  script.Items.reserve(text.size());
  size_t start = 0;
  int lineNumber = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    ++lineNumber;
    // Checks the whole line first, since ParseLine returns at a leading '#' without looking at the
    // rest.
    if (!IsUtf8(line)) {
      error = "the text is not UTF-8";
      errorLine = lineNumber;
      return false;
    }
    if (!ParseLine(line, script, error)) {
      errorLine = lineNumber;
      return false;
    }
    start = end + 1;
  }
  return true;
}
