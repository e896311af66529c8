/*
 * Reads a whole PNG through libpng into 0xRRGGBB pixels and finds the box around the bright ones.
 */
#include "support/rgb_png.h"

#include <png.h>

#include <algorithm>

#include "support/scenario.h"

bool ReadRgbPng(const std::string& path, RgbPicture& picture) {
  const std::string bytes = ReadFileBytes(path);
  // Guards the read of byte 25 below, which needs at least 26 bytes.
  if (bytes.size() < 26) {
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    return false;
  }
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.ColourType = static_cast<uint8_t>(bytes[25]);  // in the header, after the size and depth
  picture.Pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    picture.Pixels[i] =
        static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
  }
  return true;
}

// Pixels are read without a bounds check, so the area must lie inside the picture and width must
// be its real row length.
LitBox LitBoxOf(const std::vector<uint32_t>& pixels, int width, int x1, int y1, int x2, int y2) {
  LitBox box;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (((pixels[static_cast<size_t>(y * width + x)] >> 8) & 0xFF) < 0x80) {
        continue;
      }
      // A value of -1 means nothing found yet, so it must not enter the minimum. Rows are scanned
      // downwards, so the first lit row is the top and the latest one the bottom; columns need a
      // real minimum and maximum.
      box.X1 = box.X1 < 0 ? x : std::min(box.X1, x);
      box.Y1 = box.Y1 < 0 ? y : box.Y1;
      box.X2 = std::max(box.X2, x);
      box.Y2 = y;
    }
  }
  return box;
}
