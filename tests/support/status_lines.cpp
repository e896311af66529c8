#include "support/status_lines.h"

#include "app/status_screen.h"
#include "platform/graph/graph.h"
#include "support/menu_keys.h"
#include "support/menu_screen.h"

namespace {

constexpr int BandLeft = 20, BandRight = 619, BandTop = 60, BandBottom = 99;

template <typename PixelOf>
std::vector<uint8_t> Band(PixelOf pixelOf) {
  std::vector<uint8_t> pixels;
  for (int y = BandTop; y <= BandBottom; ++y) {
    for (int x = BandLeft; x <= BandRight; ++x) {
      pixels.push_back(static_cast<uint8_t>(pixelOf(x, y)));
    }
  }
  return pixels;
}

}  // namespace

std::vector<uint8_t> StatusValueLines(const Shot& shot) {
  if (shot.Width <= BandRight || shot.Height <= BandBottom) {
    return {};
  }
  return Band([&shot](int x, int y) { return shot.At(x, y); });
}

std::vector<uint8_t> ExpectedStatusValueLines(const std::string& depth,
                                              const std::string& centroidDepth) {
  int16_t driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetColor(1);
  SetTextStyle(ComplexFont, HorizDir, 1);
  OutTextXY(20, 60, "Depth of Perspective Projection plane (D) = " + depth);
  OutTextXY(20, 80, CentroidDepthLabel + centroidDepth);
  std::vector<uint8_t> pixels = Band([](int x, int y) { return GetPixel(x, y); });
  CloseGraph();
  return pixels;
}

int StatusLinesDiffering(const Picture& page, const std::string& depth,
                         const std::string& centroidDepth) {
  MenuScreen screen;
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, GetMaxX(), GetMaxY());
  SetColor(1);
  SetTextStyle(ComplexFont, HorizDir, 1);
  OutTextXY(20, 60, "Depth of Perspective Projection plane (D) = " + depth);
  OutTextXY(20, 80, CentroidDepthLabel + centroidDepth);
  return DifferingPixels(page, ScreenPicture(), {BandLeft, BandTop, BandRight, BandBottom});
}

std::string StatusShotKeys(const std::string& name) {
  return StatusEntry + "<shot " + name + ">x";
}
