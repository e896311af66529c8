#include "app/startup.h"

#include "app/main_menu.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "screenkit/graphics_modes.h"
#include "screenkit/snow_intro.h"

namespace {

void ShowTitle() {
  OpenGraphics(MenuConfig, "");
  SetTextStyle(ComplexFont, HorizDir, 6);
  OutTextXY(100, 200, "Tessaloom");
  SnowIntro();
  CloseGraph();
}

// Keys typed during the title, and the one that ended it, are not meant for the menu.
void DiscardWaitingKeys() {
  while (KeyPressed()) {
    ReadKey();
  }
}

}  // namespace

void ProgramMain() {
  InitDefaults();
  MenuGraphicsOpen = false;
  // The optional driver is tried once; whether it opened matters to nothing that follows.
  OpenGraphics(Svga256Config, "");
  CloseGraph();
  ShowTitle();
  DiscardWaitingKeys();
  MainMenuLoop();
}
