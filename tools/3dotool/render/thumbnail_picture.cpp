#include "3dotool/render/thumbnail_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graph/palette.h"

namespace {

constexpr int BannerBottom = 50;              // the banner's rows, left out of the picture
constexpr double RowStretch = 480.0 / 350.0;  // the window shows the 350 rows as 480
constexpr double Margin = 0.06;               // of the side, left clear all round

struct Box {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// The smallest box of the object's pixels (colour index other than 0) below the banner; false
// when there are none.
bool ObjectBox(const ScreenFrame& frame, Box& box) {
  int left = frame.Width, top = frame.Height, right = -1, bottom = -1;
  for (int y = BannerBottom; y < frame.Height; ++y) {
    const uint8_t* row = frame.Pixels + static_cast<size_t>(y) * static_cast<size_t>(frame.Width);
    for (int x = 0; x < frame.Width; ++x) {
      if (row[x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    return false;
  }
  box = Box{double(left), double(top), double(right + 1), double(bottom + 1)};
  return true;
}

// A box around the object that is square as the window shows it, in the frame's pixels.
Box SquareAround(const Box& object) {
  const double side =
      std::max(object.Right - object.Left, (object.Bottom - object.Top) * RowStretch) /
      (1 - 2 * Margin);
  const double centreX = (object.Left + object.Right) / 2;
  const double centreY = (object.Top + object.Bottom) / 2;
  const double halfRows = side / RowStretch / 2;
  return Box{centreX - side / 2, centreY - halfRows, centreX + side / 2, centreY + halfRows};
}

// How much of the pixel [p, p + 1) lies in [from, to).
double Overlap(int p, double from, double to) {
  return std::max(0.0, std::min(to, p + 1.0) - std::max(from, double(p)));
}

// The average of the frame over [x0, x1) x [y0, y1), premultiplied by coverage, as one pixel.
uint32_t AveragePixel(const ScreenFrame& frame, const std::array<uint32_t, 16>& colours, double x0,
                      double x1, double y0, double y1) {
  double sum[4] = {0, 0, 0, 0};  // alpha, red, green, blue (premultiplied)
  double area = 0;
  for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
    const double wy = Overlap(y, y0, y1);
    for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
      const double w = wy * Overlap(x, x0, x1);
      area += w;
      if (x < 0 || y < BannerBottom || x >= frame.Width || y >= frame.Height) {
        continue;
      }
      const uint8_t index = frame.Pixels[static_cast<size_t>(y) * frame.Width + x];
      if (index == 0) {
        continue;
      }
      const uint32_t c = colours[index & 15];
      sum[0] += w;
      sum[1] += w * ((c >> 16) & 255);
      sum[2] += w * ((c >> 8) & 255);
      sum[3] += w * (c & 255);
    }
  }
  if (!(area > 0) || !(sum[0] > 0)) {
    return 0;
  }
  const auto channel = [](double v) {
    return static_cast<uint32_t>(std::lround(std::min(255.0, v)));
  };
  const uint32_t alpha = channel(255 * sum[0] / area);
  return alpha << 24 | channel(sum[1] / sum[0]) << 16 | channel(sum[2] / sum[0]) << 8 |
         channel(sum[3] / sum[0]);
}

}  // namespace

RgbaPicture ThumbnailOf(const ScreenFrame& frame, int size) {
  RgbaPicture picture;
  picture.Width = size;
  picture.Height = size;
  picture.Pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  Box object;
  if (!frame.Graphics || frame.Pixels == nullptr || !ObjectBox(frame, object)) {
    return picture;
  }
  const Box square = SquareAround(object);
  const double stepX = (square.Right - square.Left) / size;
  const double stepY = (square.Bottom - square.Top) / size;
  const std::array<uint32_t, 16> colours = DisplayedPalette(frame.BkColor);
  for (int j = 0; j < size; ++j) {
    const double y0 = square.Top + j * stepY;
    for (int i = 0; i < size; ++i) {
      const double x0 = square.Left + i * stepX;
      picture.Pixels[static_cast<size_t>(j) * size + i] =
          AveragePixel(frame, colours, x0, x0 + stepX, y0, y0 + stepY);
    }
  }
  return picture;
}
