#include "platform/headless/key_script_file.h"

#include "platform/files/regular_file_read.h"
#include "platform/pc/escaped_text.h"

bool LoadKeyScript(const std::string& path, KeyScript& script, std::string& message) {
  const std::string shown = EscapeControls(path);
  std::string text;
  std::string reason;
  // One byte past the limit tells a script that is too large from one that just fits.
  if (!ReadRegularFile(path, KeyScriptLimit + 1, text, reason)) {
    message = "cannot read the key script " + shown + ": " + reason;
    return false;
  }
  if (text.size() > KeyScriptLimit) {
    message = "the key script " + shown + " is larger than 16 MiB, the most a key script may hold";
    return false;
  }
  int line = 0;
  std::string error;
  if (!ParseKeyScript(text, script, line, error)) {
    message = shown + ":" + std::to_string(line) + ": " + error;
    return false;
  }
  return true;
}
