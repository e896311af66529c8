/*
 * Paints the help hint over the top of the page, then puts the shared fill and drawing colours
 * back.
 */
#include "render/banner.h"

#include "model/program_state.h"
#include "platform/graph/graph.h"

void DrawBanner() {
  SetFillStyle(SolidFill, 2);
  SetColor(15);
  Bar(170, 14, 470, 47);
  Rectangle(170, 14, 470, 47);
  OutTextXY(180, 19, CreditLine);
  OutTextXY(230, 32, "Press F1 for Help");
  SetFillStyle(SolidFill, FillColor);
  SetColor(LineColor);
}
