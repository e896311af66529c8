/*
 * Turns a page of colour indices into opaque 32-bit pixels, or fills the area with black when
 * there is no graphics page to read. Each source row is widened once and then copied for its
 * vertical repeats.
 */
#include "platform/page_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/palette.h"

namespace {

uint32_t* RowAt(uint32_t* pixels, int pitchBytes, int y) {
  // The pitch counts bytes and may exceed the pixels' own width, so the step is made on a byte
  // pointer.
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                     static_cast<std::ptrdiff_t>(y) * pitchBytes);
}

}  // namespace

void ConvertPage(const ScreenFrame& frame, PreScale scale, uint32_t* pixels, int pitchBytes) {
  const int width = frame.Width * scale.X;
  const int height = frame.Height * scale.Y;
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
  if (!frame.Graphics || frame.Pixels == nullptr) {
    for (int y = 0; y < height; ++y) {
      std::fill_n(RowAt(pixels, pitchBytes, y), width, 0xFF000000u);
    }
    return;
  }
  std::array<uint32_t, 16> colours = DisplayedPalette(frame.BkColor);
  for (uint32_t& colour : colours) {
    colour |= 0xFF000000u;
  }
  for (int y = 0; y < frame.Height; ++y) {
    const uint8_t* in = frame.Pixels + static_cast<size_t>(y) * static_cast<size_t>(frame.Width);
    uint32_t* first = RowAt(pixels, pitchBytes, y * scale.Y);
    uint32_t* out = first;
    for (int x = 0; x < frame.Width; ++x) {
      // The mask keeps the index inside the 16 colours whatever the byte's high bits hold.
      out = std::fill_n(out, scale.X, colours[in[x] & 15]);
    }
    // The pre-scale's repeated rows are copies of the first.
    for (int r = 1; r < scale.Y; ++r) {
      // With scale.Y 2, source row 3 fills row 6 and is copied to row 7.
      std::memcpy(RowAt(pixels, pitchBytes, y * scale.Y + r), first, rowBytes);
    }
  }
}
