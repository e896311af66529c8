// The 16 colours of the card, and what an index shows with a given background colour.
#pragma once

#include <array>
#include <cstdint>

// The standard palette as 0xRRGGBB, index 0 black to 15 white.
extern const std::array<uint32_t, 16> StandardPalette;

// The colours the 16 indexes show: index 0 shows the background colour's entry.
std::array<uint32_t, 16> DisplayedPalette(int backColour);
