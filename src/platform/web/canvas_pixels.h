// The canvas's pixels of a page of palette indexes: RGBA bytes, one little-endian word each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// 0xRRGGBB as the canvas's bytes R, G, B and an opaque A.
uint32_t CanvasPixel(uint32_t rgb);

// out[i] is the canvas pixel of colours[indexes[i] & 15], for count pixels.
void CanvasPixels(const uint8_t* indexes, size_t count, const std::array<uint32_t, 16>& colours,
                  uint32_t* out);
