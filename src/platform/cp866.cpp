#include "platform/cp866.h"

// Placeholder until the full table lands: ASCII only.
char32_t Cp866ToUnicode(uint8_t c) {
  return c < 0x80 ? c : U'\uFFFD';
}

int UnicodeToCp866(char32_t u) {
  return u < 0x80 ? static_cast<int>(u) : -1;
}
