// A key-down's keystroke as the key tests write what they want: "-" for none, "13" for a plain
// code, "0,72" for an extended key; then " held" when the key's other text replaces it, and its
// echo letter.
#pragma once

#include <string>

#include "platform/pc/host_modifiers.h"

std::string KeyDownText(const KeyDownKeystroke& key);
