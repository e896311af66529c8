/*
 * Copies the visible screen into a plain vector and looks up or counts indexes in it. The copy
 * carries no size of its own, so the lookup takes every row as 640 pixels wide.
 */
#include "support/pixels.h"

#include <cstddef>

#include "platform/graph/screen.h"

namespace {

constexpr int ScreenWidth = 640;

}  // namespace

std::vector<uint8_t> ScreenPixels() {
  const ScreenFrame frame = CurrentScreen();
  if (frame.Pixels == nullptr) {
    return {};
  }
  return std::vector<uint8_t>(frame.Pixels, frame.Pixels + frame.Width * frame.Height);
}

int PixelAt(const std::vector<uint8_t>& screen, int x, int y) {
  // The height follows from the length: 307200 bytes make 480 rows. An empty copy has none, so
  // every lookup gives -1.
  const size_t rows = screen.size() / ScreenWidth;
  if (x < 0 || x >= ScreenWidth || y < 0 || static_cast<size_t>(y) >= rows) {
    return -1;
  }
  return screen[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)];
}

int CountColour(const std::vector<uint8_t>& screen, const PixelRect& rect, int colour) {
  int count = 0;
  for (int y = rect.Y1; y <= rect.Y2; ++y) {
    for (int x = rect.X1; x <= rect.X2; ++x) {
      count += PixelAt(screen, x, y) == colour;
    }
  }
  return count;
}
