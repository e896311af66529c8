/*
 * Turns a screen frame or a block of true-colour pixels into a PNG in memory, and for the Write
 * functions puts the finished bytes on disk. The functions that encode describe their picture in a
 * PngLayout and hand EncodePng a callback that fills one row at a time, so the libpng calls and
 * their error handling sit in one place. ReplaceFile is called only after the encoding has
 * succeeded, so a failed encoding does not touch the file at the path.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/graph/palette.h"
#include "platform/picture/shown_picture.h"

namespace {

// Owns libpng's two structures, so that a return from EncodePng at any point frees them. Info is
// still null when its creation failed, and then Png is destroyed alone.
struct PngStream {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  ~PngStream() {
    if (Png != nullptr) {
      png_destroy_write_struct(&Png, Info != nullptr ? &Info : nullptr);
    }
  }
};

// libpng calls this with each piece of output. The pointer given to png_set_write_fn comes back
// from png_get_io_ptr, so it must be the byte vector and nothing else.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// Given instead of null, because libpng would then use its own flush, which takes the stream
// pointer for a FILE.
void FlushNothing(png_structp /*png*/) {}

// What libpng is told of a picture before its rows.
struct PngLayout {
  int Width = 0;
  int Height = 0;
  int BitDepth = 8;
  int ColourType = PNG_COLOR_TYPE_RGB;
  // All channels together. It must agree with BitDepth and ColourType, since the row buffer is
  // sized from it while libpng reads as many bytes as the header implies: 640 pixels need 320
  // bytes at 4 bits and 1920 at 24.
  int BitsPerPixel = 24;
  std::vector<png_color> Palette;  // for a palette picture
};

// Fills one row of the picture, packed as its layout says.
using RowMaker = std::function<void(int y, uint8_t* row)>;

// The one place a PNG is made, in memory: the layout's header, then each row as makeRow fills it.
bool EncodePng(const PngLayout& layout, const RowMaker& makeRow, std::vector<uint8_t>& bytes,
               std::string& error) {
  bytes.clear();
  PngStream out;
  out.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  out.Info = out.Png != nullptr ? png_create_info_struct(out.Png) : nullptr;
  if (out.Info == nullptr) {
    error = "out of memory";
    return false;
  }
  // Made before the jump point, so that a jump back from libpng leaves nothing undestroyed.
  std::vector<uint8_t> row(static_cast<size_t>((layout.Width * layout.BitsPerPixel + 7) / 8), 0);
  // An error in a libpng call below jumps back here with a nonzero value. The bytes may then hold
  // the start of a PNG, so callers use them only after true.
  if (setjmp(png_jmpbuf(out.Png))) {
    error = "the PNG could not be written";
    return false;
  }
  png_set_write_fn(out.Png, &bytes, AppendBytes, FlushNothing);
  png_set_IHDR(out.Png, out.Info, static_cast<png_uint_32>(layout.Width),
               static_cast<png_uint_32>(layout.Height), layout.BitDepth, layout.ColourType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before png_write_info, which writes the chunks that precede the
  // pixels.
  if (!layout.Palette.empty()) {
    png_set_PLTE(out.Png, out.Info, layout.Palette.data(), static_cast<int>(layout.Palette.size()));
  }
  png_write_info(out.Png, out.Info);
  for (int y = 0; y < layout.Height; ++y) {
    // One buffer serves all rows and still holds the row before, so makeRow must set every byte of
    // it.
    makeRow(y, row.data());
    png_write_row(out.Png, row.data());
  }
  png_write_end(out.Png, out.Info);
  return true;
}

// Two pixels a byte, the first in the high nibble, as PNG packs 4-bit indexes.
void PackRow(const uint8_t* pixels, int width, uint8_t* row) {
  // The nibbles are ORed in below, so the old row has to go first. With an odd width the last low
  // nibble stays 0: 5 pixels take 3 bytes.
  std::memset(row, 0, static_cast<size_t>((width + 1) / 2));
  for (int x = 0; x < width; ++x) {
    // Null pixels stand for a row of index 0, which is how the text screen is drawn.
    const uint8_t index = pixels == nullptr ? 0 : static_cast<uint8_t>(pixels[x] & 15);
    // Indexes 3 and 10 side by side become the byte 0x3A.
    row[x / 2] |= static_cast<uint8_t>((x % 2 == 0) ? index << 4 : index);
  }
}

}  // namespace

bool EncodeScreenPng(const ScreenFrame& frame, std::vector<uint8_t>& bytes, std::string& error) {
  PngLayout layout;
  layout.Width = frame.Graphics ? frame.Width : 640;
  layout.Height = frame.Graphics ? frame.Height : 480;
  layout.BitDepth = 4;
  layout.ColourType = PNG_COLOR_TYPE_PALETTE;
  layout.BitsPerPixel = 4;
  const std::array<uint32_t, 16> colours =
      frame.Graphics ? DisplayedPalette(frame.BkColor) : StandardPalette;
  for (uint32_t colour : colours) {
    // Each cast keeps the low byte of the shifted colour: 0xAA5500 gives AA, 55 and 00.
    layout.Palette.push_back(png_color{static_cast<png_byte>(colour >> 16),
                                       static_cast<png_byte>(colour >> 8),
                                       static_cast<png_byte>(colour)});
  }
  const int width = layout.Width;
  // The callback may hold the frame by reference because EncodePng makes all its calls before it
  // returns. For a graphics frame width is also the distance between rows in Pixels.
  return EncodePng(
      layout,
      [&frame, width](int y, uint8_t* row) {
        const uint8_t* source =
            frame.Graphics ? frame.Pixels + static_cast<size_t>(y) * static_cast<size_t>(width)
                           : nullptr;
        PackRow(source, width, row);
      },
      bytes, error);
}

bool EncodeScreenPngAsShown(const ScreenFrame& frame, std::vector<uint8_t>& bytes,
                            std::string& error) {
  const ShownPicture shown = ScreenAsShown(frame);
  PngLayout layout;
  layout.Width = shown.Width;
  layout.Height = shown.Height;
  // The layout's defaults, 8 bits a channel in RGB, already fit this picture, so only its size is
  // set.
  return EncodePng(
      layout,
      [&shown](int y, uint8_t* row) {
        const uint32_t* pixels = shown.Pixels.data() + static_cast<size_t>(y) * shown.Width;
        for (int x = 0; x < shown.Width; ++x) {
          row[3 * x] = static_cast<uint8_t>(pixels[x] >> 16);
          row[3 * x + 1] = static_cast<uint8_t>(pixels[x] >> 8);
          row[3 * x + 2] = static_cast<uint8_t>(pixels[x]);
        }
      },
      bytes, error);
}

bool WriteScreenPng(const std::string& path, const ScreenFrame& frame, std::string& error) {
  std::vector<uint8_t> bytes;
  return EncodeScreenPng(frame, bytes, error) &&
         ReplaceFile(path, bytes.data(), bytes.size(), error);
}

bool WriteScreenPngAsShown(const std::string& path, const ScreenFrame& frame, std::string& error) {
  std::vector<uint8_t> bytes;
  return EncodeScreenPngAsShown(frame, bytes, error) &&
         ReplaceFile(path, bytes.data(), bytes.size(), error);
}

bool WriteRgbaPng(const std::string& path, int width, int height,
                  const std::vector<uint32_t>& pixels, std::string& error) {
  // The row callback reads without checks of its own, so the count must match exactly. The signs
  // are tested first, as a negative size would turn huge in the cast to size_t.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    error = "the picture has no pixels";
    return false;
  }
  PngLayout layout;
  layout.Width = width;
  layout.Height = height;
  layout.ColourType = PNG_COLOR_TYPE_RGB_ALPHA;
  layout.BitsPerPixel = 32;
  std::vector<uint8_t> bytes;
  const bool encoded = EncodePng(
      layout,
      [&pixels, width](int y, uint8_t* row) {
        const uint32_t* from = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
          row[4 * x] = static_cast<uint8_t>(from[x] >> 16);
          row[4 * x + 1] = static_cast<uint8_t>(from[x] >> 8);
          row[4 * x + 2] = static_cast<uint8_t>(from[x]);
          // Alpha is the top byte of the word but the last of the four in the row: 0x80FF0000 is
          // written as FF, 00, 00, 80.
          row[4 * x + 3] = static_cast<uint8_t>(from[x] >> 24);
        }
      },
      bytes, error);
  return encoded && ReplaceFile(path, bytes.data(), bytes.size(), error);
}
