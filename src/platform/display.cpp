/*
 * Hands out the installed display, or a lasting headless one built on first need while none is
 * set.
 */
#include "platform/display.h"

#include "platform/headless_display.h"

namespace {

Display* Installed = nullptr;

}  // namespace

Display& CurrentDisplay() {
  if (Installed != nullptr) {
    return *Installed;
  }
  static HeadlessDisplay fallback(KeyScript{}, ".");
  return fallback;
}

void SetDisplay(Display* display) {
  Installed = display;
}
