/*
 * Asks the X server for a window's place or for a window manager's mark, opening a connection for
 * each question and closing it before returning.
 */
#include "support/x_window.h"

#include <X11/Xlib.h>

bool PlaceOfWindow(const std::string& display, unsigned long window, WindowGeometry& where) {
  ::Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) {
    return false;
  }
  XWindowAttributes attributes{};
  Window child = 0;
  // The window's own origin is translated to root coordinates, because the position in its
  // attributes is relative to its parent, which may be a window manager's frame.
  const bool known = XGetWindowAttributes(connection, window, &attributes) != 0 &&
                     XTranslateCoordinates(connection, window, attributes.root, 0, 0, &where.X,
                                           &where.Y, &child) != 0;
  where.Width = attributes.width;
  where.Height = attributes.height;
  XCloseDisplay(connection);
  return known && where.Width > 0;
}

bool WindowManagerMarked(const std::string& display) {
  ::Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) {
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom mark = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
  // A property that does not exist still gives Success, with no items, so the count has to be
  // checked as well.
  const bool marked =
      XGetWindowProperty(connection, DefaultRootWindow(connection), mark, 0, 1, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      count == 1;
  // Xlib allocates the returned data, and the caller must free it.
  if (data != nullptr) {
    XFree(data);
  }
  XCloseDisplay(connection);
  return marked;
}
