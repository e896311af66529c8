#include "platform/picture/picture_fit.h"

#include <algorithm>

namespace {

// What a window manager's title bar and frame take at most, so that the default window fits
// whole on the desktop.
constexpr int DecorationHeight = 40;

int AtLeastOne(int n) {
  return std::max(n, 1);
}

}  // namespace

PictureRect FitPicture(int outputWidth, int outputHeight) {
  PictureRect rect;
  if (outputWidth <= 0 || outputHeight <= 0) {
    return rect;
  }
  if (outputWidth * 3 >= outputHeight * 4) {
    rect.Height = outputHeight;
    rect.Width = std::min(outputWidth, (outputHeight * 4 + 1) / 3);
  } else {
    rect.Width = outputWidth;
    rect.Height = std::min(outputHeight, (outputWidth * 3 + 2) / 4);
  }
  rect.X = (outputWidth - rect.Width) / 2;
  rect.Y = (outputHeight - rect.Height) / 2;
  return rect;
}

int DefaultWindowScale(int usableWidth, int usableHeight) {
  return AtLeastOne(std::min(usableWidth / 640, (usableHeight - DecorationHeight) / 480));
}
