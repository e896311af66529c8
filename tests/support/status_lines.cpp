/*
 * Checks the Status page's text by drawing the two expected lines on an in-memory menu screen and
 * counting the pixels that differ from a shot.
 */
#include "support/status_lines.h"

#include "app/status_screen.h"
#include "platform/graph/graph.h"
#include "support/menu_keys.h"
#include "support/menu_screen.h"

namespace {

// The band starts where the first line's text does, at (20, 60); the second line, at y 80, falls
// inside it too.
constexpr int BandLeft = 20, BandRight = 619, BandTop = 60, BandBottom = 99;

}  // namespace

int StatusLinesDiffering(const Picture& page, const std::string& depth,
                         const std::string& centroidDepth) {
  MenuScreen screen;
  SetFillStyle(SolidFill, 7);
  // The grey goes down before the text, because background pixels in the band are compared as
  // well.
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
