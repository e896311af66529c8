// Which pixels of a small picture a flat triangle covers: the tool's own judging of a shape by
// how it looks, never shown.
#pragma once

#include <algorithm>
#include <cmath>

struct PicturePoint {
  double X = 0, Y = 0;  // in pixels
  double Depth = 0;     // towards the eye
};

// Calls plot(x, y, depth) for each pixel of a width x height picture whose centre the triangle
// covers, with the triangle's depth there.
template <typename Plot>
void CoverTriangle(const PicturePoint& a, const PicturePoint& b, const PicturePoint& c, int width,
                   int height, Plot plot) {
  const double area = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
  if (area == 0) {
    return;
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.X, b.X, c.X}))));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.X, b.X, c.X}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.Y, b.Y, c.Y}))));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.Y, b.Y, c.Y}))));
  const auto share = [area](const PicturePoint& p, const PicturePoint& q, double x, double y) {
    return ((q.X - p.X) * (y - p.Y) - (q.Y - p.Y) * (x - p.X)) / area;
  };
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5;
      const double py = y + 0.5;
      const double wc = share(a, b, px, py);
      const double wa = share(b, c, px, py);
      const double wb = share(c, a, px, py);
      if (wa >= 0 && wb >= 0 && wc >= 0) {
        plot(x, y, wa * a.Depth + wb * b.Depth + wc * c.Depth);
      }
    }
  }
}
