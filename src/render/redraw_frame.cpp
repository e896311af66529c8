/*
 * Since ActivePage changes only once, before the drawing, both page calls name the same page.
 */
#include "render/redraw_frame.h"

#include "geometry/apply.h"
#include "platform/graph/graph.h"
#include "platform/pc/clock.h"
#include "render/draw_object.h"

void RedrawFrame(ViewerState& State) {
  ApplyCurrentMatrix();
  ++State.ActivePage;
  SetActivePage(State.ActivePage & 1);
  ClearDevice();
  DrawObject();
  Delay(100);
  SetVisualPage(State.ActivePage & 1);
}
