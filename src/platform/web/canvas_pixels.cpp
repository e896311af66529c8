#include "platform/web/canvas_pixels.h"

#include <wasm_simd128.h>

uint32_t CanvasPixel(uint32_t rgb) {
  return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

// Sixteen pixels a step: each channel looked up in a table of the 16 colours by a byte shuffle,
// the channels then woven into RGBA. The program's first picture runs this before the browser
// has optimised any of it, where a step a pixel costs a millisecond and more.
void CanvasPixels(const uint8_t* indexes, size_t count, const std::array<uint32_t, 16>& colours,
                  uint32_t* out) {
  uint8_t reds[16];
  uint8_t greens[16];
  uint8_t blues[16];
  uint32_t pixels[16];
  for (size_t i = 0; i < 16; ++i) {
    reds[i] = static_cast<uint8_t>(colours[i] >> 16);
    greens[i] = static_cast<uint8_t>(colours[i] >> 8);
    blues[i] = static_cast<uint8_t>(colours[i]);
    pixels[i] = CanvasPixel(colours[i]);
  }
  const v128_t red = wasm_v128_load(reds);
  const v128_t green = wasm_v128_load(greens);
  const v128_t blue = wasm_v128_load(blues);
  const v128_t opaque = wasm_i8x16_splat(-1);
  const v128_t low = wasm_i8x16_splat(15);
  size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const v128_t index = wasm_v128_and(wasm_v128_load(indexes + i), low);
    const v128_t r = wasm_i8x16_swizzle(red, index);
    const v128_t g = wasm_i8x16_swizzle(green, index);
    const v128_t b = wasm_i8x16_swizzle(blue, index);
    const v128_t rgLow =
        wasm_i8x16_shuffle(r, g, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const v128_t rgHigh =
        wasm_i8x16_shuffle(r, g, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    const v128_t baLow =
        wasm_i8x16_shuffle(b, opaque, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const v128_t baHigh =
        wasm_i8x16_shuffle(b, opaque, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    wasm_v128_store(out + i, wasm_i16x8_shuffle(rgLow, baLow, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(out + i + 4, wasm_i16x8_shuffle(rgLow, baLow, 4, 12, 5, 13, 6, 14, 7, 15));
    wasm_v128_store(out + i + 8, wasm_i16x8_shuffle(rgHigh, baHigh, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(out + i + 12, wasm_i16x8_shuffle(rgHigh, baHigh, 4, 12, 5, 13, 6, 14, 7, 15));
  }
  for (; i < count; ++i) {
    out[i] = pixels[indexes[i] & 15];
  }
}
