// Decimal digits read eight bytes at a time, for the readers of large text files: the numbers of
// a model file come by the million.
#pragma once

#include <cstdint>
#include <cstring>

// Eight bytes of text are read as one word, its first byte the lowest: on a little-endian
// machine. Elsewhere the readers go a character at a time.
constexpr bool DigitWordsWork = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// The eight bytes at p less '0' each, and how many of them are digits before the first that is
// not one (8 when all are). A byte below '0' borrows from the next one and one past '9' may
// carry into it, but only bytes after the first that is no digit are touched.
inline uint64_t DigitValues(const char* p, int& count) {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  const uint64_t values = word - 0x3030303030303030;
  const uint64_t notDigit = (values | (values + 0x7676767676767676)) & 0x8080808080808080;
  count = notDigit == 0 ? 8 : __builtin_ctzll(notDigit) / 8;
  return values;
}

// The first count (1 to 8) digit values of a word, its first in the lowest byte, as a number:
// moved to the top bytes with zeros below them, then put together in pairs, fours and eights.
inline uint64_t NumberOfDigits(uint64_t values, int count) {
  uint64_t v = values << (8 * (8 - count));
  v = v * 10 + (v >> 8);
  constexpr uint64_t mask = 0x000000FF000000FF;
  return (((v & mask) * (100 + (uint64_t{1000000} << 32))) +
          (((v >> 16) & mask) * (1 + (uint64_t{10000} << 32)))) >>
         32;
}
