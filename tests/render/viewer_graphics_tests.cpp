/*
 * Checks both outcomes of EnterViewerGraphics: with a working display it opens the 640 by 350 mode
 * and takes over the shared colours, and with a display that refuses to open it prints a message
 * and ends the process with status 1.
 */
#include "render/viewer_graphics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen.h"
#include "platform/pc/display.h"

namespace {

TEST(ViewerGraphics, OpensTheTwoPageModeWithTheSharedColours) {
  InitDefaults();
  LineColor = 5;
  BackColor = 3;
  // This and the page number 7 below are stale on purpose, to show that entering the viewer resets
  // them.
  MenuGraphicsOpen = true;
  ViewerState state;
  state.ActivePage = 7;
  EnterViewerGraphics(state);
  EXPECT_EQ(MaxX, 639);
  EXPECT_EQ(MaxY, 349);
  EXPECT_EQ(CenterX, 319);
  EXPECT_EQ(CenterY, 174);
  EXPECT_EQ(state.ActivePage, 0);
  EXPECT_FALSE(MenuGraphicsOpen);
  EXPECT_EQ(GetColor(), 5);
  EXPECT_EQ(GetBkColor(), 3);
  SetActivePage(1);  // the second page is there
  Bar(0, 0, 9, 9);
  EXPECT_EQ(GetPixel(0, 0), 1) << "solid FillColor";
  EXPECT_EQ(CurrentScreen().Height, 350);
  CloseGraph();
}

// Its refusal in OpenScreen stands for a machine without graphics.
class NoGraphicsDisplay : public Display {
 public:
  bool OpenScreen(int, int) override { return false; }
  uint32_t Ticks() override { return 0; }
  void Wait(uint32_t) override {}
  void PollKeys(bool) override {}
};

TEST(ViewerGraphicsDeathTest, WithoutGraphicsTellsTheTextScreenAndEndsWithStatusOne) {
  // The statement runs in a child process, so neither its exit nor the redirected output and the
  // registered display touch the other tests.
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the lines go to standard output; the death test reads standard error
        NoGraphicsDisplay display;
        SetDisplay(&display);
        ViewerState state;
        EnterViewerGraphics(state);
      },
      ::testing::ExitedWithCode(1),
      "^This program requires an EGA or Higher card,\nAlso Check that the file EGAVGA.DRV is "
      "present.\n$");
}

}  // namespace
