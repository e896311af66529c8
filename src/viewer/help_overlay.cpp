/*
 * Builds the help picture on the hidden graphics page and switches the display only when it is
 * complete. ViewerState carries the text cursor: HelpLine prints at it and steps it down, while
 * SkipLines only steps it, so the order of the calls is the layout.
 */
#include "viewer/help_overlay.h"

#include <vector>

#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "render/draw_object.h"
#include "viewer/help_text.h"

namespace {

struct Window {
  int X1, Y1, X2, Y2;
};
constexpr Window HelpWindow = {65, 80, 555, 305};

void SkipLines(ViewerState& State, int lines) {
  State.HelpTextY = static_cast<int16_t>(State.HelpTextY + lines * State.HelpLineStep);
}

void WriteHelpText(ViewerState& State) {
  const std::vector<std::string> lines = HelpTextLines(ParallelMode);
  // Set first, since HelpLine and SkipLines both step by it: a text height of 8 gives 10, which
  // puts the two heading lines at 8 and 18.
  State.HelpLineStep = static_cast<int16_t>(TextHeight("M") + 2);
  State.HelpTextX = 5;
  State.HelpTextY = 8;
  HelpLine(State, lines[0]);
  HelpLine(State, lines[1]);
  State.HelpTextX = 10;
  State.HelpTextY = 38;
  for (int i = 2; i <= 10; ++i) {
    HelpLine(State, lines[i]);
  }
  SkipLines(State, 1);
  HelpLine(State, lines[11]);
  SkipLines(State, 1);
  HelpLine(State, lines[12]);
  SkipLines(State, 2);
  HelpLine(State, lines[13]);
}

}  // namespace

void HelpLine(ViewerState& State, std::string S) {
  OutTextXY(State.HelpTextX, State.HelpTextY, S);
  State.HelpTextY = static_cast<int16_t>(State.HelpTextY + State.HelpLineStep);
}

void ShowHelp(ViewerState& State) {
  ++State.ActivePage;
  // Only the lowest bit selects the page, so adding one flips between pages 0 and 1.
  SetActivePage(State.ActivePage & 1);
  ClearDevice();
  DrawObject();
  SetFillStyle(SolidFill, 4);
  SetColor(15);
  const Window& w = HelpWindow;
  Bar(w.X1 - 1, w.Y1 - 1, w.X2 + 1, w.Y2 + 1);
  Rectangle(w.X1 - 1, w.Y1 - 1, w.X2 + 1, w.Y2 + 1);
  SetViewPort(w.X1, w.Y1, w.X2, w.Y2, true);
  WriteHelpText(State);
  SetVisualPage(State.ActivePage & 1);
  ReadKey();
  SetViewPort(0, 0, MaxX, MaxY, true);
  SetFillStyle(SolidFill, FillColor);
  SetColor(LineColor);
}
