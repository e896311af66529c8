/*
 * Opens the viewer's help with scripted keys and checks the saved shots, the virtual clock and the
 * object afterwards. The expected text is drawn by the program's own HelpTextLines and
 * FontDrawText, so the comparison covers the places and colours of the lines, not their wording or
 * the shapes of the letters.
 */
#include "viewer/help_overlay.h"

#include <gtest/gtest.h>

#include "geometry/adopt_object.h"
#include "model/program_state.h"
#include "platform/graph/text.h"
#include "support/in_process.h"
#include "support/picture.h"
#include "support/program_fixture.h"
#include "support/sample_objects.h"
#include "viewer/help_text.h"
#include "viewer/view_object.h"

namespace {

class HelpOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    AdoptObject(MakeCube({0, 0, 200, 50}));
  }
};

// The white pixels that the 14 lines paint at their places, the viewport at (65, 80).
Page ExpectedText(bool parallel) {
  // Offsets from the viewport's corner, one pair for each line: the first line, at {5, 8}, is
  // drawn at (70, 88) on the page.
  const int places[14][2] = {{5, 8},    {5, 18},   {10, 38},  {10, 48}, {10, 58},
                             {10, 68},  {10, 78},  {10, 88},  {10, 98}, {10, 108},
                             {10, 118}, {10, 138}, {10, 158}, {10, 188}};
  Page page;
  ResizePage(page, 640, 350);
  const std::vector<std::string> lines = HelpTextLines(parallel);
  for (int i = 0; i < 14; ++i) {
    FontDrawText(page, WholePage(page), 65 + places[i][0], 80 + places[i][1], BitmapFontId, 1, 15,
                 lines[i]);
  }
  return page;
}

// Compares the window's inside: white exactly where the text is, red elsewhere.
void ExpectWindow(const Picture& shot, bool parallel) {
  const Page text = ExpectedText(parallel);
  // Counted and checked once, so that a misplaced window gives one failure and not up to 491 x 226
  // of them.
  int mismatches = 0;
  for (int y = 80; y <= 305; ++y) {
    for (int x = 65; x <= 555; ++x) {
      const int want = RasterGetPixel(text, x, y) == 15 ? 15 : 4;
      mismatches += PixelAt(shot, x, y) != want;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// One script takes both shots: Enter, pressed between the two helps, switches the projection, and
// the expected lines switch with it.
TEST_F(HelpOverlayTest, ShowsTheRedWindowWithItsLinesOverTheObjectAndBelowTheBanner) {
  const InProcessRun run =
      RunInProcess(ViewObject, "<F1><shot perspective><Esc><Enter><F1><shot parallel><Esc><Esc>");
  for (bool parallel : {false, true}) {
    const Picture shot = run.Shot(parallel ? "parallel" : "perspective");
    ExpectWindow(shot, parallel);
    // The frame lies one pixel outside the area compared above, which runs from (65, 80) to (555,
    // 305).
    EXPECT_EQ(PixelAt(shot, 64, 79), 15) << "the frame";
    EXPECT_EQ(PixelAt(shot, 556, 306), 15);
    EXPECT_EQ(PixelAt(shot, 175, 44), 2) << "the banner";
  }
  // Four frames of 100: the first, one after each closing of the help, and one for Enter.
  EXPECT_EQ(run.Ticks, 400u) << "the help waits no frame time; the frames after it do";
}

// The first Esc closes only the help, as the x after it still moves the cube by 10. Up closes the
// second help and moves nothing, so the cube ends exactly 10 along X.
TEST_F(HelpOverlayTest, AnyKeyClosesItAndDoesNothingElse) {
  const std::string before = ObjectFileBytes(TheObject);
  const InProcessRun run = RunInProcess(ViewObject, "<F1><Esc><shot after>x<F1><Up><Esc>");
  EXPECT_EQ(PixelAt(run.Shot("after"), 300, 300), 0) << "an ordinary frame; the viewer still runs";
  EXPECT_EQ(PixelAt(run.Shot("after"), 175, 44), 2);
  EXPECT_EQ(run.Ticks, 400u) << "first, after Esc, x, after Up; the scan code 72 drew nothing";
  Object3D moved = MakeCube({10, 0, 200, 50});
  EXPECT_EQ(ObjectFileBytes(TheObject), ObjectFileBytes(moved));
  EXPECT_NE(ObjectFileBytes(TheObject), before);
}

// The second F1 closes the help, lets a frame be drawn and brings the help back, so two Escs are
// needed to leave. The frames are the first, the one between the helps and the one after the last
// help: 300 ticks.
TEST_F(HelpOverlayTest, F1ToCloseItShowsOneFrameAndOpensItAgain) {
  const InProcessRun run = RunInProcess(ViewObject, "<F1><F1><shot again><Esc><Esc>");
  ExpectWindow(run.Shot("again"), false);
  EXPECT_EQ(run.Ticks, 300u);
}

}  // namespace
