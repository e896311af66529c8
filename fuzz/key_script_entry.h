// What the key-script fuzz target does with one input, shared with the regression tests that
// replay the inputs it found: the bytes as a key script. When the parser takes them they must be
// UTF-8 (checked here against the standard's table of well-formed byte sequences, apart from the
// parser's own decoder), and its items, printed back as a script, must parse to the very same
// items. A fault aborts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"

void ExerciseKeyScript(const std::vector<uint8_t>& bytes);

// A script, on one line, that gives exactly these items: letters and digits as themselves, other
// keys as <code N>, extended keys by their names, waits and shots as their tokens.
std::string PrintKeyScript(const KeyScript& script);

// Whether the bytes are well-formed UTF-8 by the standard's table.
bool WellFormedUtf8(const std::string& text);
