/*
 * Runs the viewer as a loop around one shared CurrentMatrix. Each pass starts it as a move of the
 * centroid to the origin, a key's action composes its own step onto that, and the move back
 * completes it before the frame is drawn, so turns and scalings work about the object's centre.
 * Keys for depth, colours and modes change program state instead, and RedrawRequested tells the
 * loop whether to draw.
 */
#include "viewer/view_object.h"

#include "geometry/centroid.h"
#include "geometry/compose.h"
#include "geometry/matrix.h"
#include "model/program_state.h"
#include "model/real48.h"
#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "render/redraw_frame.h"
#include "viewer/auto_show.h"
#include "viewer/help_overlay.h"

namespace {

Real48 R(long value) {
  return Real48FromInt(value);
}

// The scalings of "+" and "-": the 6-byte reals nearest to 1.1 and to 1/1.1.
Real48 Enlarge() {
  static const Real48 factor = Real48FromText("1.1");
  return factor;
}
Real48 Reduce() {
  // Dividing 10 by 11 gives the inverse of 1.1, so a minus undoes a plus up to rounding: 100 grows
  // to 110 and shrinks back to 100.
  static const Real48 factor = Real48FromInt(10) / Real48FromInt(11);
  return factor;
}

void Turn(long x, long y, long z) {
  ComposeRotation(R(x), R(y), R(z));
}
void Move(long x, long y, long z) {
  ComposeTranslation(R(x), R(y), R(z));
}
void Scale(Real48 f) {
  ComposeScaling(f, f, f);
}

struct KeyBinding {
  uint8_t Code;
  void (*Action)(ViewerState&);
  bool NewFrame;  // the key asks for a frame once its action is done
};

// Letters in both cases; extended keys arrive by their scan code and so share these entries
// (F1 is ';', PgDn 'Q', Ins 'R', Del 'S', F7 'A').
static_assert(KeyF1.Code == ';' && KeyPgDn.Code == 'Q' && KeyIns.Code == 'R' &&
              KeyDel.Code == 'S' && KeyF7.Code == 'A');
const KeyBinding KeyTable[] = {
    {'1', [](ViewerState&) { Turn(5, 0, 0); }, true},
    {'2', [](ViewerState&) { Turn(-5, 0, 0); }, true},
    {'4', [](ViewerState&) { Turn(0, 5, 0); }, true},
    {'5', [](ViewerState&) { Turn(0, -5, 0); }, true},
    {'7', [](ViewerState&) { Turn(0, 0, 5); }, true},
    {'8', [](ViewerState&) { Turn(0, 0, -5); }, true},
    {'X', [](ViewerState&) { Move(10, 0, 0); }, true},
    {'x', [](ViewerState&) { Move(10, 0, 0); }, true},
    {'Z', [](ViewerState&) { Move(-10, 0, 0); }, true},
    {'z', [](ViewerState&) { Move(-10, 0, 0); }, true},
    {'S', [](ViewerState&) { Move(0, 10, 0); }, true},
    {'s', [](ViewerState&) { Move(0, 10, 0); }, true},
    {'A', [](ViewerState&) { Move(0, -10, 0); }, true},
    {'a', [](ViewerState&) { Move(0, -10, 0); }, true},
    {'W', [](ViewerState&) { Move(0, 0, 10); }, true},
    {'w', [](ViewerState&) { Move(0, 0, 10); }, true},
    {'Q', [](ViewerState&) { Move(0, 0, -10); }, true},
    {'q', [](ViewerState&) { Move(0, 0, -10); }, true},
    {'+', [](ViewerState&) { Scale(Enlarge()); }, true},
    {'-', [](ViewerState&) { Scale(Reduce()); }, true},
    {'.', [](ViewerState&) { ProjectionDepth = ProjectionDepth + R(10); }, true},
    {'0', [](ViewerState&) { ProjectionDepth = ProjectionDepth - R(10); }, true},
    {'3',
     [](ViewerState&) {
       // The mask keeps the colour within 0 to 15: after 15, the sum 16 wraps to 0.
       LineColor = (LineColor + 1) & 15;
       SetColor(LineColor);
     },
     true},
    {'6',
     [](ViewerState&) {
       FillColor = (FillColor + 1) & 15;
       SetFillStyle(SolidFill, FillColor);
     },
     true},
    // The library shows a new background at once, so no frame is needed.
    {'9',
     [](ViewerState&) {
       BackColor = (BackColor + 1) & 15;
       SetBkColor(BackColor);
     },
     false},
    {' ', [](ViewerState&) { FillMode = !FillMode; }, true},
    {KeyEnter.Code, [](ViewerState&) { ParallelMode = !ParallelMode; }, true},
    {KeyF1.Code, [](ViewerState& s) { ShowHelp(s); }, true},
    {'R', [](ViewerState& s) { AutoShow(s); }, false},
    {'r', [](ViewerState& s) { AutoShow(s); }, false},
};

}  // namespace

void HandleViewerKey(ViewerState& State, uint8_t Key) {
  // A code found in no entry leaves RedrawRequested as it was, which is why ViewObject clears it
  // before each key.
  for (const KeyBinding& binding : KeyTable) {
    if (binding.Code == Key) {
      binding.Action(State);
      // Written after the action, so the table has the last word even when the action drew frames
      // itself: R gives false because AutoShow ends on a frame of its own.
      State.RedrawRequested = binding.NewFrame;
      return;
    }
  }
}

void ViewObject() {
  ViewerState state;
  EnterViewerGraphics(state);
  CurrentMatrix = IdentityMatrix;
  RedrawFrame(state);
  do {
    // Without this reset, the move left over from a pass that drew nothing would add to the new
    // one.
    CurrentMatrix = IdentityMatrix;
    state.RedrawRequested = false;
    ObjectCentroid(state.Centroid);
    const Point3& c = state.Centroid;
    ComposeTranslation(-c.X, -c.Y, -c.Z);
    state.Key = ReadKey();
    if (state.Key == 0) {
      state.Key = ReadKey();
    }
    HandleViewerKey(state, state.Key);
    if (state.RedrawRequested) {
      // The centroid is still the one taken before the key, so the two moves match: with the
      // centre at X = 50 and plus pressed, a point at 60 goes to 10, then 11, then 61.
      ComposeTranslation(c.X, c.Y, c.Z);
      RedrawFrame(state);
    }
  } while (state.Key != KeyEsc.Code);
  RestoreCrtMode();
}
