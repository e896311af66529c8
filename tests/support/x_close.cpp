/*
 * Builds a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW and sends it to one window over a
 * short-lived connection of its own.
 */
#include "support/x_close.h"

#include <X11/Xlib.h>

bool SendCloseRequest(const std::string& display, unsigned long window) {
  ::Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) {
    return false;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
  // Closing the connection also flushes the queued event to the server.
  XCloseDisplay(connection);
  return sent;
}
