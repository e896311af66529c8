/*
 * Turns a screen frame or a PNG file into one picture type and answers questions about its pixels.
 * Frames and palette PNGs keep their indexes with a palette beside them, while other PNGs become
 * plain colours. The queries go through two lookups, one for the index and one for the colour
 * shown, and these do the bounds checks, so areas may reach past the picture's edges. Both
 * searches for a bounding box share one scan that takes the test as a parameter.
 */
#include "support/picture.h"

#include <png.h>

#include <algorithm>

#include "platform/graph/palette.h"
#include "support/files.h"

namespace {

// The IHDR chunk comes first: its colour type is the file's 26th byte.
constexpr size_t ColourTypeAt = 25;

// Reads the PNG begun in image as libpng maps it to its own palette, which for a palette PNG
// keeps the file's indexes and colours.
bool ReadIndexed(png_image& image, Picture& picture) {
  // The format must be set first, because the size macros below work from it.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  picture.Indexes.assign(PNG_IMAGE_SIZE(image), 0);
  std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.Indexes.data(), 0, colormap.data()) == 0) {
    return false;
  }
  // Three bytes make one entry: 0x12, 0x34, 0x56 becomes 0x123456. Entries are appended in order,
  // so an entry's position is its index.
  for (size_t i = 0; i + 2 < colormap.size(); i += 3) {
    picture.Palette.push_back(
        static_cast<uint32_t>(colormap[i] << 16 | colormap[i + 1] << 8 | colormap[i + 2]));
  }
  return true;
}

bool ReadTrueColour(png_image& image, Picture& picture) {
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, as the loop below expects.
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    return false;
  }
  picture.Colours.resize(rgb.size() / 3);
  for (size_t i = 0; i < picture.Colours.size(); ++i) {
    picture.Colours[i] =
        static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
  }
  return true;
}

// Calls holds once for each pixel of the area and widens the box around those accepted.
template <typename Holds>
PixelRect BoxWhere(const PixelRect& area, Holds holds) {
  // The box starts inside out, just past the opposite edges, so the first hit sets all four sides.
  // For 0..9 by 0..9 it starts as {10, 10, -1, -1}, and a hit at (4, 7) makes it {4, 7, 4, 7}.
  PixelRect box{area.X2 + 1, area.Y2 + 1, area.X1 - 1, area.Y1 - 1};
  for (int y = area.Y1; y <= area.Y2; ++y) {
    for (int x = area.X1; x <= area.X2; ++x) {
      if (holds(x, y)) {
        box = {std::min(box.X1, x), std::min(box.Y1, y), std::max(box.X2, x), std::max(box.Y2, y)};
      }
    }
  }
  // No hit left the box inside out; it becomes one fixed empty rectangle, with width and height 0.
  if (box.X1 > box.X2) {
    return {0, 0, -1, -1};
  }
  return box;
}

}  // namespace

Picture PictureOf(const ScreenFrame& frame) {
  Picture picture;
  picture.Width = frame.Graphics ? frame.Width : 640;
  picture.Height = frame.Graphics ? frame.Height : 480;
  const size_t size = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
  picture.Indexes.assign(size, 0);
  // A graphics frame without pixels stays all index 0, the same size as the frame.
  if (frame.Graphics && frame.Pixels != nullptr) {
    // Only the low four bits are kept, so each index has an entry in the 16-colour palette; 0x1F
    // becomes 15.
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
  const std::string bytes = ReadFileBytes(path);
  // The colour type is read straight from the bytes further down, so the file must reach at least
  // that far.
  if (bytes.size() <= ColourTypeAt) {
    return false;
  }
  png_image image{};
  // libpng refuses an image whose version is not set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return false;
  }
  // Until here a failure leaves the caller's picture as it was; a failure in the pixel read below
  // leaves it only partly filled.
  picture = Picture{};
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  picture.PngColourType = static_cast<unsigned char>(bytes[ColourTypeAt]);
  // After the first call, format describes the file itself, so this flag tells a palette PNG from
  // the others. The readers then overwrite it with the format they want.
  if ((image.format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
    return ReadIndexed(image, picture);
  }
  return ReadTrueColour(image, picture);
}

bool TrueColour(const Picture& picture) {
  return !picture.Colours.empty();
}

PixelRect WholePicture(const Picture& picture) {
  return {0, 0, picture.Width - 1, picture.Height - 1};
}

int WidthOf(const PixelRect& rect) {
  return std::max(0, rect.X2 - rect.X1 + 1);
}

int HeightOf(const PixelRect& rect) {
  return std::max(0, rect.Y2 - rect.Y1 + 1);
}

// In a true-colour picture this is -1 everywhere, so counting an index from 0 up gives 0 there and
// the index form of the bounding box comes out empty.
int PixelAt(const Picture& picture, int x, int y) {
  if (TrueColour(picture) || x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) {
    return -1;
  }
  return picture.Indexes[static_cast<size_t>(y) * static_cast<size_t>(picture.Width) +
                         static_cast<size_t>(x)];
}

uint32_t ColourAt(const Picture& picture, int x, int y) {
  if (TrueColour(picture)) {
    if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) {
      return NoColour;
    }
    return picture.Colours[static_cast<size_t>(y) * static_cast<size_t>(picture.Width) +
                           static_cast<size_t>(x)];
  }
  const int index = PixelAt(picture, x, y);
  // An index without a palette entry is treated like a pixel outside. NoColour has its top byte
  // set, so it can't equal a 0xRRGGBB colour.
  if (index < 0 || static_cast<size_t>(index) >= picture.Palette.size()) {
    return NoColour;
  }
  return picture.Palette[static_cast<size_t>(index)];
}

int CountColour(const Picture& picture, const PixelRect& rect, int index) {
  int count = 0;
  for (int y = rect.Y1; y <= rect.Y2; ++y) {
    for (int x = rect.X1; x <= rect.X2; ++x) {
      // The comparison adds 1 or 0. index must be 0 or more, since -1 would match the pixels
      // outside.
      count += PixelAt(picture, x, y) == index;
    }
  }
  return count;
}

PixelRect BoundingBox(const Picture& picture, const PixelRect& area, int background) {
  return BoxWhere(area, [&](int x, int y) {
    const int index = PixelAt(picture, x, y);
    return index >= 0 && index != background;
  });
}

PixelRect BoundingBox(const Picture& picture, const PixelRect& area,
                      const std::function<bool(uint32_t colour)>& holds) {
  return BoxWhere(area, [&](int x, int y) {
    const uint32_t colour = ColourAt(picture, x, y);
    return colour != NoColour && holds(colour);
  });
}

bool Lit(uint32_t colour) {
  // Looks only at the middle byte: 0x808080 passes and 0x7F7F7F does not.
  return ((colour >> 8) & 0xFF) >= 0x80;
}

int DifferingPixels(const Picture& a, const Picture& b, const PixelRect& area) {
  const bool byColourOnly = TrueColour(a) || TrueColour(b);
  int differing = 0;
  for (int y = area.Y1; y <= area.Y2; ++y) {
    for (int x = area.X1; x <= area.X2; ++x) {
      // Indexes are compared as well as colours because two indexes can show the same colour. With
      // a true-colour picture on either side they mean nothing, so only the colour counts.
      const bool index = !byColourOnly && PixelAt(a, x, y) != PixelAt(b, x, y);
      if (index || ColourAt(a, x, y) != ColourAt(b, x, y)) {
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
