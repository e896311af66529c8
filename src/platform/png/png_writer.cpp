#include "platform/png/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/graph/palette.h"
#include "platform/pc/file_writer.h"

namespace {

struct PngStream {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  ~PngStream() {
    if (Png != nullptr) {
      png_destroy_write_struct(&Png, Info != nullptr ? &Info : nullptr);
    }
  }
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

void FlushNothing(png_structp /*png*/) {}

// Two pixels a byte, the first in the high nibble, as PNG packs 4-bit indexes.
std::vector<uint8_t> PackRow(const uint8_t* pixels, int width) {
  std::vector<uint8_t> row(static_cast<size_t>((width + 1) / 2), 0);
  for (int x = 0; x < width; ++x) {
    const uint8_t index = pixels == nullptr ? 0 : static_cast<uint8_t>(pixels[x] & 15);
    row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>((x % 2 == 0) ? index << 4 : index);
  }
  return row;
}

}  // namespace

bool EncodeScreenPng(const ScreenFrame& frame, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  PngStream out;
  out.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  out.Info = out.Png != nullptr ? png_create_info_struct(out.Png) : nullptr;
  if (out.Info == nullptr) {
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(out.Png))) {
    error = "the PNG could not be written";
    return false;
  }
  const int width = frame.Graphics ? frame.Width : 640;
  const int height = frame.Graphics ? frame.Height : 480;
  png_set_write_fn(out.Png, &bytes, AppendBytes, FlushNothing);
  png_set_IHDR(out.Png, out.Info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const std::array<uint32_t, 16> colours =
      frame.Graphics ? DisplayedPalette(frame.BkColor) : StandardPalette;
  png_color palette[16];
  for (size_t i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(colours[i] >> 16);
    palette[i].green = static_cast<png_byte>(colours[i] >> 8);
    palette[i].blue = static_cast<png_byte>(colours[i]);
  }
  png_set_PLTE(out.Png, out.Info, palette, 16);
  png_write_info(out.Png, out.Info);
  for (int y = 0; y < height; ++y) {
    const uint8_t* source = frame.Graphics
                                ? frame.Pixels + static_cast<size_t>(y) * static_cast<size_t>(width)
                                : nullptr;
    std::vector<uint8_t> row = PackRow(source, width);
    png_write_row(out.Png, row.data());
  }
  png_write_end(out.Png, out.Info);
  return true;
}

bool WriteScreenPng(const std::string& path, const ScreenFrame& frame, std::string& error) {
  std::vector<uint8_t> bytes;
  return EncodeScreenPng(frame, bytes, error) &&
         ReplaceFile(path, bytes.data(), bytes.size(), error);
}
