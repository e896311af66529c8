#include "app/startup.h"

#include "app/load_dialog.h"
#include "app/main_menu.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/command_line_file.h"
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

// The file named on the command line, loaded once the title is over as Load Object loads one:
// on the menu screen, so that a refusal shows its notice and waits for a key. The main menu then
// opens afresh on a cleared screen, since MenuGraphicsOpen is still false.
void LoadStartFile() {
  if (StartFile().empty()) {
    return;
  }
  OpenGraphics(MenuConfig, "");
  LoadObjectOrShowNotice(StartFile());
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
  LoadStartFile();
  MainMenuLoop();
}
