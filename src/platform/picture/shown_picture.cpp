#include "platform/picture/shown_picture.h"

#include <cstddef>

#include "platform/picture/page_picture.h"
#include "platform/picture/picture_fit.h"

ShownPicture ScreenAsShown(const ScreenFrame& frame) {
  const int width = frame.Graphics ? frame.Width : 640;
  // The window's own 4:3 rectangle, in a square output as wide as the page.
  const PictureRect rect = FitPicture(width, width);
  ShownPicture picture;
  picture.Width = rect.Width;
  picture.Height = rect.Height;
  picture.Pixels.resize(static_cast<size_t>(rect.Width) * static_cast<size_t>(rect.Height));
  ConvertPage(frame, PlanPicture(frame.Width, frame.Height, rect.Width, rect.Height),
              picture.Pixels.data(), rect.Width * 4);
  return picture;
}
