/*
 * Switches from whatever graphics is open to the viewer's mode and sets the shared screen limits
 * and centre that projection reads.
 */
#include "render/viewer_graphics.h"

#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/console.h"
#include "platform/pc/halt.h"

int16_t ViewerDriver = EGA;
int16_t ViewerMode = EGAHi;

void EnterViewerGraphics(ViewerState& State) {
  CloseGraph();
  // InitGraph takes both by reference, so they are set afresh on each entry instead of relying on
  // what an earlier call left.
  ViewerDriver = EGA;
  ViewerMode = EGAHi;
  InitGraph(ViewerDriver, ViewerMode, "");
  MenuGraphicsOpen = false;
  if (GraphResult() != grOk) {
    ClearTextScreen();
    ConsoleWriteLine("This program requires an EGA or Higher card,");
    ConsoleWriteLine("Also Check that the file EGAVGA.DRV is present.");
    Halt(1);
  }
  SetColor(LineColor);
  SetBkColor(BackColor);
  SetFillStyle(SolidFill, FillColor);
  MaxX = static_cast<int16_t>(GetMaxX());
  MaxY = static_cast<int16_t>(GetMaxY());
  CenterX = static_cast<int16_t>(MaxX >> 1);
  CenterY = static_cast<int16_t>(MaxY >> 1);
  State.ActivePage = 0;
}
