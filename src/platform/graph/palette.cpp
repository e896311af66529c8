/*
 * Holds the sixteen standard colours and derives the displayed set by replacing entry 0 with the
 * background's, its number masked to 0..15.
 */
#include "platform/graph/palette.h"

const std::array<uint32_t, 16> StandardPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::array<uint32_t, 16> DisplayedPalette(int backColour) {
  std::array<uint32_t, 16> colours = StandardPalette;
  colours[0] = StandardPalette[static_cast<std::size_t>(backColour & 15)];
  return colours;
}
