#include "app/startup.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screenkit/graphics_modes.h"

void ProgramMain() {
  OpenGraphics(MenuConfig, "");
  SetTextStyle(ComplexFont, HorizDir, 6);
  OutTextXY(100, 200, "Tessaloom");
  ReadKey();
  CloseGraph();
}
