// Helpers for tests of the 6-byte real: values from hex byte text and back.
#pragma once

#include <cstdio>
#include <string>

#include "model/real48.h"

inline Real48 R48Hex(const std::string& hex) {
  uint8_t bytes[6] = {};
  for (int i = 0; i < 6; ++i) {
    bytes[i] = static_cast<uint8_t>(std::stoul(hex.substr(3 * i, 2), nullptr, 16));
  }
  return Real48FromBytes(bytes);
}

inline std::string HexOf(Real48 value) {
  std::string text;
  char cell[4];
  for (int i = 0; i < 6; ++i) {
    std::snprintf(cell, sizeof cell, i == 0 ? "%02X" : " %02X", value.Bytes[i]);
    text += cell;
  }
  return text;
}

inline Real48 R48(const std::string& text) {
  return Real48FromText(text);
}
