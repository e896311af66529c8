// The key script of a headless run, read from its file: a regular file of at most 16 MiB (a
// FIFO, device or folder is refused at once, not waited on or read without end), parsed whole.
// Its items take at most about eight times its size in memory (key_script.h).
#pragma once

#include <cstddef>
#include <string>

#include "platform/headless/key_script.h"

constexpr size_t KeyScriptLimit = size_t{16} << 20;

// Reads and parses the script at path. False with the message for the user otherwise, the name
// escaped: "cannot read the key script K: A FIFO, not a regular file.", "the key script K is
// larger than 16 MiB, the most a key script may hold", "K:3: the text is not UTF-8".
bool LoadKeyScript(const std::string& path, KeyScript& script, std::string& message);
