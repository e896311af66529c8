/*
 * Composes the turn once, before the loop, so each looped frame reuses one matrix, and leaves the
 * stopping key queued for the final read.
 */
#include "viewer/auto_show.h"

#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "model/real48.h"
#include "platform/pc/keyboard.h"
#include "render/redraw_frame.h"

void AutoShow(ViewerState& State) {
  ComposeRotation(Real48FromInt(5), Real48FromInt(7), Real48FromInt(9));
  ComposeTranslation(State.Centroid.X, State.Centroid.Y, State.Centroid.Z);
  do {
    RedrawFrame(State);
  } while (!KeyPressed());
  CurrentMatrix = IdentityMatrix;
  RedrawFrame(State);
  ReadKey();
}
