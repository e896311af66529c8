#include "support/picture.h"

#include <png.h>

#include <algorithm>

#include "platform/graph/palette.h"

Picture PictureOf(const ScreenFrame& frame) {
  Picture picture;
  picture.Width = frame.Graphics ? frame.Width : 640;
  picture.Height = frame.Graphics ? frame.Height : 480;
  const size_t size = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
  picture.Indexes.assign(size, 0);
  if (frame.Graphics && frame.Pixels != nullptr) {
    std::transform(frame.Pixels, frame.Pixels + size, picture.Indexes.begin(),
                   [](uint8_t index) { return static_cast<uint8_t>(index & 15); });
  }
  const std::array<uint32_t, 16> colours =
      frame.Graphics ? DisplayedPalette(frame.BkColor) : StandardPalette;
  picture.Palette.assign(colours.begin(), colours.end());
  return picture;
}

Picture ScreenPicture() {
  return PictureOf(CurrentScreen());
}

bool ReadPicture(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return false;
  }
  image.format = PNG_FORMAT_RGB_COLORMAP;
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.Indexes.assign(PNG_IMAGE_SIZE(image), 0);
  std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.Indexes.data(), 0, colormap.data()) == 0) {
    return false;
  }
  picture.Palette.clear();
  for (size_t i = 0; i + 2 < colormap.size(); i += 3) {
    picture.Palette.push_back(
        static_cast<uint32_t>(colormap[i] << 16 | colormap[i + 1] << 8 | colormap[i + 2]));
  }
  return true;
}

PixelRect WholePicture(const Picture& picture) {
  return {0, 0, picture.Width - 1, picture.Height - 1};
}

int PixelAt(const Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) {
    return -1;
  }
  return picture.Indexes[static_cast<size_t>(y) * static_cast<size_t>(picture.Width) +
                         static_cast<size_t>(x)];
}

uint32_t ColourAt(const Picture& picture, int x, int y) {
  const int index = PixelAt(picture, x, y);
  if (index < 0 || static_cast<size_t>(index) >= picture.Palette.size()) {
    return NoColour;
  }
  return picture.Palette[static_cast<size_t>(index)];
}

int CountColour(const Picture& picture, const PixelRect& rect, int index) {
  int count = 0;
  for (int y = rect.Y1; y <= rect.Y2; ++y) {
    for (int x = rect.X1; x <= rect.X2; ++x) {
      count += PixelAt(picture, x, y) == index;
    }
  }
  return count;
}

PixelRect BoundingBox(const Picture& picture, const PixelRect& area, int background) {
  PixelRect box{area.X2 + 1, area.Y2 + 1, area.X1 - 1, area.Y1 - 1};
  for (int y = area.Y1; y <= area.Y2; ++y) {
    for (int x = area.X1; x <= area.X2; ++x) {
      const int index = PixelAt(picture, x, y);
      if (index >= 0 && index != background) {
        box = {std::min(box.X1, x), std::min(box.Y1, y), std::max(box.X2, x), std::max(box.Y2, y)};
      }
    }
  }
  if (box.X1 > box.X2) {
    return {0, 0, -1, -1};
  }
  return box;
}

int DifferingPixels(const Picture& a, const Picture& b, const PixelRect& area) {
  int differing = 0;
  for (int y = area.Y1; y <= area.Y2; ++y) {
    for (int x = area.X1; x <= area.X2; ++x) {
      const int index = PixelAt(a, x, y);
      if (index != PixelAt(b, x, y) || ColourAt(a, x, y) != ColourAt(b, x, y)) {
        ++differing;
      }
    }
  }
  return differing;
}

int DifferingPixels(const Picture& a, const Picture& b) {
  return DifferingPixels(a, b,
                         {0, 0, std::max(a.Width, b.Width) - 1, std::max(a.Height, b.Height) - 1});
}
