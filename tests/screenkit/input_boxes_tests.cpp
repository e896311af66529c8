/*
 * Runs the integer, real and text input boxes on an in-process menu screen with scripted keys and
 * checks both the value each returns and the pixels it draws. The Typed helpers feed the value
 * tables. The drawing tests take their expected rectangles from text measured in the same
 * callback, once the box has returned, and compare them with screenshots the key script takes on
 * the way.
 */
#include "screenkit/input_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graph/graph.h"
#include "support/in_process.h"
#include "support/picture.h"

namespace {

// The measures a box of this prompt takes, in font 8 at the size.
struct Measures {
  int W;
  int H;
  // The echo advances by the width of a V for each character, whichever character was typed.
  int C;
};

// Changes the current text style, so the tests call it after the box: a box that failed to set its
// own style would otherwise go unnoticed.
Measures Measure(const std::string& prompt, uint8_t size) {
  SetTextStyle(ComplexFont, HorizDir, size);
  return {TextWidth(prompt), TextHeight("V"), TextWidth("V")};
}

// The column band of input cell k (1-based) and the rows the echo may touch.
PixelRect Cell(const InputBoxKind& kind, const Measures& m, int k) {
  const int x = kind.CellBase + m.W + k * m.C;
  return {x, 15, x + m.C - 1, 15 + m.H - 1};
}

// The bar of Backspace over the cell at x: from y = 20 down to the kind's depth below H, but
// never past the row above the inner frame.
PixelRect EraseBar(const InputBoxKind& kind, const Measures& m, int x) {
  // Both ends are inclusive, so the bar is one column wider than Cell's band. The inner frame's
  // bottom is at 5 + 2 * H, hence the limit of 4 + 2 * H.
  return {x, 20, x + m.C, std::min(kind.EraseDepth + m.H, 4 + 2 * m.H)};
}

uint16_t TypedInteger(const char* keys) {
  // A value no case expects, so a box that left n untouched would fail even for empty input.
  uint16_t n = 777;
  RunOnMenuScreen([&] { InputInteger("N=", n, 2); }, keys);
  return n;
}

double TypedReal(const char* keys) {
  Real48 r = Real48FromInt(777);
  RunOnMenuScreen([&] { InputReal("R=", r, 2); }, keys);
  return Real48ToDouble(r);
}

std::string TypedText(const char* keys) {
  // Shows that Enter alone gives an empty string and does not keep the earlier text.
  std::string s = "old";
  RunOnMenuScreen([&] { InputText("Name:", s, 2); }, keys);
  return s;
}

}  // namespace

// The value wraps modulo 65536: 99999 - 65536 = 34463. Backspace on an empty line does nothing,
// and Esc is ignored like any other non-digit.
TEST(InputBoxes, IntegerBoxTakesDigitsOnlyAndWrapsAt65536) {
  const struct {
    const char* Keys;
    uint16_t Value;
  } cases[] = {
      {"<Enter>", 0},
      {"00012<Enter>", 12},
      {"65535<Enter>", 65535},
      {"65536<Enter>", 0},
      {"99999<Enter>", 34463},
      {"123456<Enter>", 12345},  // the sixth digit is ignored
      {"123<Backspace>4<Enter>", 124},
      {"<Backspace><Backspace>7<Enter>", 7},
      {"1<Backspace><Backspace>2<Enter>", 2},
      {"-+. 1a<Esc><Tab>2<Enter>", 12},
      {"<code 0><code 51>4<Enter>", 34},  // an extended key with a digit's scan code types it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedInteger(c.Keys), c.Value) << c.Keys;
  }
}

// Text that is no number, such as 1.2.3 or a lone point, gives 0. Minus, space and e are dropped,
// so -3 e2 reads as 32. The fractions are exact in binary, which lets the comparison be exact.
TEST(InputBoxes, RealBoxTakesDigitsAndPoints) {
  const struct {
    const char* Keys;
    double Value;
  } cases[] = {
      {"<Enter>", 0},
      {"12.5<Enter>", 12.5},
      {"1.2.3<Enter>", 0},
      {".<Enter>", 0},
      {"5.<Enter>", 5},
      {".5<Enter>", 0.5},
      {"-3 e2<Enter>", 32},
      {"123456<Enter>", 12345},
      {"1..<Backspace>5<Enter>", 1.5},
      {"<Backspace>.25<Enter>", 0.25},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedReal(c.Keys), c.Value) << c.Keys;
  }
}

TEST(InputBoxes, TextBoxTakesSpaceToSmallZAndTwelveCharacters) {
  const struct {
    const char* Keys;
    const char* Text;
  } cases[] = {
      {"<Enter>", ""},
      {"cube.3do<Enter>", "cube.3do"},
      {"abcdefghijklmn<Enter>", "abcdefghijkl"},
      {"a-b.c:d\\e f<Enter>", "a-b.c:d\\e f"},
      {"a{|}~<code 127><code 200>b<Tab><Esc><Enter>", "ab"},
      {"ab<Backspace><Backspace><Backspace>c<Enter>", "c"},
      {"x<Left><F1><Enter>", "xK;"},  // extended keys type their scan codes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedText(c.Keys), c.Text) << c.Keys;
  }
}

TEST(InputBoxes, BoxGrowsWithTheFontHeightAndIsDrawnAtTheCorner) {
  uint16_t n = 0;
  Measures m{};
  const InProcessRun run = RunOnMenuScreen(
      [&] {
        InputInteger("Count=", n, 2);
        m = Measure("Count=", 2);
      },
      "<shot box><Enter>");
  // Room for the five digits is reckoned in text heights, not in cell widths.
  const int right = 10 + m.W + 5 * m.H;
  const int bottom = 10 + 2 * m.H;
  const Picture box = run.Shot("box");
  EXPECT_EQ(PixelAt(box, 10, 10), 1);
  EXPECT_EQ(PixelAt(box, right, bottom), 1);
  EXPECT_EQ(PixelAt(box, right + 1, bottom), 0);
  EXPECT_EQ(PixelAt(box, 15, 15), 1);
  EXPECT_EQ(PixelAt(box, right - 5, bottom - 5), 1);
  EXPECT_EQ(PixelAt(box, 12, 12), 7);
  EXPECT_EQ(PixelAt(box, right - 2, bottom - 2), 7);
  EXPECT_GT(CountColour(box, {17, 15, 16 + m.W, 14 + m.H}, 1), 0);  // the prompt
}

TEST(InputBoxes, EchoAndEraseUseTheCellsOfEachBox) {
  const struct {
    const InputBoxKind* Kind;
    const char* Keys;
  } cases[] = {{&IntegerBox, "<shot s0>1<shot s1>2<shot s2>3<shot s3><Backspace><shot s4>"},
               {&RealBox, "<shot s0>1<shot s1>.<shot s2>5<shot s3><Backspace><shot s4>"},
               {&TextBox, "<shot s0>a<shot s1>b<shot s2>c<shot s3><Backspace><shot s4>"}};
  const std::string prompt = "Value:";
  for (const auto& c : cases) {
    Measures m{};
    const InProcessRun run = RunOnMenuScreen(
        [&] {
          RunInputBox(*c.Kind, prompt, 2);
          m = Measure(prompt, 2);
        },
        std::string(c.Keys) + "<Enter>");
    // Each step changes pixels only in its own cell: the k-th character in cell k, in blue,
    // and Backspace the bar over cell 3, in light grey, from y = 20 down.
    for (int step = 1; step <= 4; ++step) {
      const Picture before = run.Shot("s" + std::to_string(step - 1));
      const Picture after = run.Shot("s" + std::to_string(step));
      ASSERT_FALSE(after.Indexes.empty());
      // Backspace takes away the third character, so step 4 works on cell 3 again.
      const int cell = step <= 3 ? step : 3;
      const PixelRect band = Cell(*c.Kind, m, cell);
      const PixelRect allowed = step <= 3 ? PixelRect{band.X1, 15, band.X1 + m.C, 15 + 2 * m.H}
                                          : EraseBar(*c.Kind, m, band.X1);
      int changed = 0;
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
          if (PixelAt(before, x, y) == PixelAt(after, x, y)) {
            continue;
          }
          ++changed;
          EXPECT_TRUE(x >= allowed.X1 && x <= allowed.X2 && y >= allowed.Y1 && y <= allowed.Y2)
              << c.Keys << " step " << step << " at " << x << "," << y;
          EXPECT_EQ(PixelAt(after, x, y), step <= 3 ? 1 : 7);
        }
      }
      // Without this, a step that drew nothing would pass, as the loop checks only pixels that
      // differ.
      EXPECT_GT(changed, 0) << c.Keys << " step " << step;
    }
    const Picture erased = run.Shot("s4");
    const PixelRect third = Cell(*c.Kind, m, 3);
    const PixelRect bar = EraseBar(*c.Kind, m, third.X1);
    // The whole bar must be grey, including pixels that were grey already and that the comparison
    // above skips.
    EXPECT_EQ(CountColour(erased, bar, 7), (bar.X2 - bar.X1 + 1) * (bar.Y2 - bar.Y1 + 1)) << c.Keys;
  }
}

TEST(InputBoxes, BoxDrawsOverWhatWasThereAndKeepsNothing) {
  Measures m{};
  int colour = 0;
  const InProcessRun run = RunOnMenuScreen(
      [&] {
        SetFillStyle(SolidFill, 4);
        Bar(0, 0, GetMaxX(), GetMaxY());
        std::string s;
        InputText("Enter Object filename to Save:", s, 2);
        m = Measure("Enter Object filename to Save:", 2);
        colour = GetColor();
      },
      "<Enter>");
  const Picture after = run.Screen;
  // Still the box's own grey after Enter: the red beneath is not restored.
  EXPECT_EQ(PixelAt(after, 12, 12), 7);
  // The first column right of the box, whose width allows twelve text heights, keeps the red.
  EXPECT_EQ(PixelAt(after, 10 + m.W + 12 * m.H + 1, 10), 4);
  // The box leaves its drawing colour set for whatever is drawn next.
  EXPECT_EQ(colour, 1);
}
