#include "platform/window_display.h"

// No window yet: every run is headless until the desktop display lands.
std::unique_ptr<Display> CreateWindowDisplay(const WindowOptions& /*options*/) {
  return nullptr;
}
