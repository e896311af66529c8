/*
 * Appends the held mark and the echo independently of the key, so echo a without a key gives "-
 * a".
 */
#include "support/key_down_text.h"

std::string KeyDownText(const KeyDownKeystroke& key) {
  std::string text = "-";
  if (key.Key) {
    text = (key.Key->Extended ? "0," : "") + std::to_string(key.Key->Code);
  }
  if (key.Replaceable) {
    text += " held";
  }
  if (key.Echo != 0) {
    text += std::string(" ") + key.Echo;
  }
  return text;
}
