#include "platform/window/desktop_fullscreen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

int XErrors = 0;  // errors of the requests below, which ask of windows that may be gone

int CountXError(::Display* /*display*/, XErrorEvent* /*error*/) {
  ++XErrors;
  return 0;
}

// The values of a property of 32-bit items of this type; empty when there is none.
std::vector<unsigned long> Property(::Display* display, Window window, const char* name,
                                    Atom type) {
  Atom got = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &got, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && got == type && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return values;
}

bool ManagerDoesFullscreen(::Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    return false;
  }
  const Window root = attributes.root;
  const auto mark = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (mark.empty() || Property(display, mark[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != mark) {
    return false;
  }
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  for (unsigned long supported : Property(display, root, "_NET_SUPPORTED", XA_ATOM)) {
    if (supported == fullscreen) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool DesktopDoesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  ::Display* display = info.info.x11.display;
  // A window gone meanwhile is an error of the server's, which Xlib's handler (and SDL's after
  // it) would end the process for: counted here instead, and taken as no window manager.
  XSync(display, False);
  XErrors = 0;
  const auto previous = XSetErrorHandler(CountXError);
  const bool does = ManagerDoesFullscreen(display, info.info.x11.window);
  XSync(display, False);
  XSetErrorHandler(previous);
  return does && XErrors == 0;
}
