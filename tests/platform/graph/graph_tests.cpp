/*
 * Draws through the graphics calls and reads the result back in two ways: GetPixel looks at the
 * active page in viewport coordinates, while CurrentScreen gives the frame being shown, with its
 * raw colour indices. The fixture opens a 640 by 480 mode before its tests and closes it
 * afterwards, because the open mode, colours, viewport and pages are state that outlives a single
 * call. The tests that need several modes, or none, open and close for themselves.
 */
#include "platform/graph/graph.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/graph/screen.h"

namespace {

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(VGA, VGAHi); }
  void TearDown() override { CloseGraph(); }
  static void Open(int16_t driver, int16_t mode) {
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  // How many pixels of the active page hold the colour.
  static int Count(int colour) {
    int n = 0;
    for (int y = 0; y <= GetMaxY(); ++y) {
      for (int x = 0; x <= GetMaxX(); ++x) {
        n += GetPixel(x, y) == colour;
      }
    }
    return n;
  }
};

TEST(GraphOpen, ModesAndFailures) {
  struct Case {
    int16_t Driver, Mode;
    bool Opens;
    int MaxY;
  } cases[] = {{VGA, VGAHi, true, 479}, {EGA, EGAHi, true, 349},
               {VGA, 1, false, 0},      {EGA, 2, false, 0},
               {1, 2, false, 0},        {InstallUserDriver("svga256"), 2, false, 0}};
  for (const Case& c : cases) {
    int16_t driver = c.Driver, mode = c.Mode;
    InitGraph(driver, mode, "");
    // Reading the result resets it, so it is kept in a variable; the second read below must give
    // grOk even after a failed opening.
    int16_t result = GraphResult();
    EXPECT_EQ(result == grOk, c.Opens) << c.Driver << "," << c.Mode;
    EXPECT_EQ(GraphResult(), grOk) << "GraphResult resets itself";
    EXPECT_EQ(CurrentScreen().Graphics, c.Opens);
    if (c.Opens) {
      EXPECT_EQ(GetMaxX(), 639);
      EXPECT_EQ(GetMaxY(), c.MaxY);
    }
    CloseGraph();
    CloseGraph();  // nothing open: does nothing
    EXPECT_FALSE(CurrentScreen().Graphics);
  }
}

TEST_F(GraphTest, DefaultsAfterOpening) {
  SetColor(3);
  SetBkColor(4);
  SetViewPort(10, 10, 20, 20, true);
  // Opened again without closing first, to show that opening itself resets the colours and
  // viewport set above.
  Open(VGA, VGAHi);
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  Bar(0, 0, 639, 479);  // the whole screen: the viewport is the whole screen again
  EXPECT_EQ(Count(15), 640 * 480);
  EXPECT_EQ(TextHeight("V"), 8);
}

TEST_F(GraphTest, LineLightsBothEndsAndClipsWithoutMovingPixels) {
  SetColor(2);
  Line(3, 4, 10, 7);
  EXPECT_EQ(GetPixel(3, 4), 2);
  EXPECT_EQ(GetPixel(10, 7), 2);
  // The ends are 7 columns and 3 rows apart, so the line lights one pixel in each of the columns 3
  // to 10: 8 in all.
  EXPECT_EQ(Count(2), 8);
  // The same line through a viewport whose clip cuts it: only the pixels inside remain, and they
  // are the same pixels.
  std::vector<int> whole;
  for (int x = 3; x <= 10; ++x) {
    for (int y = 4; y <= 7; ++y) {
      if (GetPixel(x, y) == 2) {
        // Packs the position into one number: (3, 4) becomes 4 * 640 + 3 = 2563, undone below by %
        // 640 and / 640.
        whole.push_back(y * 640 + x);
      }
    }
  }
  ClearDevice();
  SetViewPort(0, 0, 6, 479, true);
  Line(3, 4, 10, 7);
  SetViewPort(0, 0, 639, 479, true);
  for (int p : whole) {
    EXPECT_EQ(GetPixel(p % 640, p / 640), p % 640 <= 6 ? 2 : 0);
  }
}

TEST_F(GraphTest, ViewportTranslatesAndClips) {
  SetViewPort(100, 50, 199, 149, true);
  SetColor(5);
  PutPixel(0, 0, 5);
  Rectangle(-10, -10, 200, 200);  // entirely outside the viewport's clip but for nothing
  EXPECT_EQ(GetPixel(0, 0), 5);   // viewport coordinates
  SetViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(GetPixel(100, 50), 5);
  EXPECT_EQ(Count(5), 1);
  SetViewPort(100, 50, 199, 149, false);  // clipping off: drawn outside the viewport too
  // Viewport x of -100 to -1 is screen x of 0 to 99, and viewport row 0 is screen row 50.
  Line(-100, 0, -1, 0);
  SetViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(GetPixel(0, 50), 5);
}

TEST_F(GraphTest, FillPolyDegenerateAndTriangle) {
  SetFillStyle(SolidFill, 1);
  SetColor(14);
  ScreenPoint one[] = {{50, 50}};
  FillPoly(1, one);
  EXPECT_EQ(GetPixel(50, 50), 14);
  EXPECT_EQ(Count(14), 1);
  ScreenPoint two[] = {{10, 10}, {20, 10}};
  FillPoly(2, two);
  // Two points give an 11-pixel line from x 10 to 20, added to the single pixel drawn before: 12,
  // with no fill.
  EXPECT_EQ(Count(14), 12);
  EXPECT_EQ(Count(1), 0);
  ClearDevice();
  ScreenPoint tri[] = {{100, 100}, {200, 100}, {100, 200}};
  FillPoly(3, tri);
  EXPECT_EQ(GetPixel(120, 120), 1);   // interior in the fill colour
  EXPECT_EQ(GetPixel(100, 150), 14);  // outline in the drawing colour
  EXPECT_EQ(GetPixel(190, 190), 0);   // outside
  DrawPoly(0, tri);
  FillPoly(0, tri);  // no points: nothing, no crash
}

TEST_F(GraphTest, ImageRoundTripRestoresExactly) {
  for (int i = 0; i < 40; ++i) {
    PutPixel(300 + i, 200 + i / 2, i % 16);
  }
  std::vector<uint8_t> before(ImageSize(290, 190, 350, 230));
  GetImage(290, 190, 350, 230, before.data());
  SetFillStyle(SolidFill, 9);
  Bar(280, 180, 360, 240);
  PutImage(290, 190, before.data(), CopyPut);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(GetPixel(300 + i, 200 + i / 2), i % 16);
  }
  EXPECT_EQ(GetPixel(295, 225), 0);
  EXPECT_EQ(GetPixel(280, 180), 9);  // outside the saved rectangle
  // Both corners count: 0 to 639 is 640 columns and 0 to 60 is 61 rows, at one byte a pixel, plus
  // 4 bytes: 39044.
  EXPECT_EQ(ImageSize(0, 0, 639, 60), 4u + 640u * 61u);
}

TEST_F(GraphTest, BackgroundColourChangesTheShownPictureAtOnce) {
  const uint64_t before = CurrentScreen().Generation;
  SetBkColor(1);
  ScreenFrame frame = CurrentScreen();
  EXPECT_EQ(frame.BkColor, 1);
  EXPECT_NE(frame.Generation, before);
  EXPECT_EQ(frame.Pixels[0], 0);  // nothing redrawn: index 0 now shows blue
}

TEST_F(GraphTest, PagesOfTheEgaMode) {
  Open(EGA, EGAHi);
  SetActivePage(1);
  PutPixel(5, 5, 12);
  EXPECT_EQ(CurrentScreen().Pixels[5 * 640 + 5], 0);  // page 0 still shown
  SetVisualPage(1);
  EXPECT_EQ(CurrentScreen().Pixels[5 * 640 + 5], 12);
  SetActivePage(0);
  // GetPixel follows the active page, now 0, though page 1 is still the one shown.
  EXPECT_EQ(GetPixel(5, 5), 0);
}

TEST_F(GraphTest, ExtremeCoordinatesNeverCrashOrHang) {
  SetColor(7);
  Line(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX);
  // The ends are 2^32 - 1 columns apart, more than an int can hold.
  Line(INT_MIN, 0, INT_MAX, 1);
  Bar(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX);
  ScreenPoint huge[] = {{INT16_MIN, INT16_MIN}, {INT16_MAX, 0}, {0, INT16_MAX}};
  FillPoly(3, huge);
  DrawPoly(3, huge);
  PutPixel(INT_MIN, INT_MAX, 3);
  EXPECT_EQ(GetPixel(-1, -1), 0);
  EXPECT_EQ(GetPixel(640, 0), 0);
  EXPECT_GT(ImageSize(INT_MIN, 0, INT_MAX, 0), 0u);
}

// Going back to text mode after opening is a different state from never having opened, and ends
// the program with a different message.
void DrawAfterRestoringTextMode() {
  int16_t driver = VGA;
  int16_t mode = VGAHi;
  InitGraph(driver, mode, "");
  RestoreCrtMode();
  OutTextXY(0, 0, "x");
}

TEST(GraphGuard, DrawingWithNoModeEndsTheProgram) {
  EXPECT_EXIT(Line(0, 0, 1, 1), ::testing::ExitedWithCode(1),
              "Graphics Error: Graphics not initialized \\(use InitGraph\\)");
  EXPECT_EXIT(DrawAfterRestoringTextMode(), ::testing::ExitedWithCode(1),
              "Graphics Error:  Not in graphics mode");
}

}  // namespace
