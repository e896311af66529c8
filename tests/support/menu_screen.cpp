/*
 * Ties the menu graphics mode to an object's lifetime, so it closes even when a test returns
 * early.
 */
#include "support/menu_screen.h"

#include "platform/graph/graph.h"
#include "screenkit/graphics_modes.h"

MenuScreen::MenuScreen() {
  OpenGraphics(MenuConfig, "");
}

MenuScreen::~MenuScreen() {
  CloseGraph();
}
