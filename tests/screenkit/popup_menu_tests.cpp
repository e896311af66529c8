/*
 * Drives the popup menu with scripted keys and checks the entry number it returns, the pixels it
 * draws and the screen it leaves behind. The box's geometry is first checked against the font
 * measures, and the pixel tests then take their positions from that same geometry. A test that
 * measures in its own body sets up a menu screen there, while the key-driven runs measure or draw
 * inside a callback.
 */
#include "screenkit/popup_menu.h"

#include <gtest/gtest.h>

#include "platform/graph/graph.h"
#include "support/in_process.h"
#include "support/menu_screen.h"
#include "support/picture.h"

namespace {

// Fills from index 0, so entry n of a menu is items[n - 1]; the places after the last text keep
// their default.
MenuItemList Items(std::initializer_list<const char*> texts) {
  MenuItemList items;
  size_t i = 0;
  for (const char* text : texts) {
    items[i++] = text;
  }
  return items;
}

const MenuItemList Seven = Items({"Create Object ", "Load Object ", "Save Object ", "Status ",
                                  "Display Object ", "Transform Object ", "Quit "});

// Something on the screen under and around the box, to see what comes back.
void PaintBackground() {
  // Every third row gets a line, in colours 1, 4, 7, 10 and 13 in turn, so a shifted or partly
  // restored background shows as differing pixels.
  for (int y = 0; y <= GetMaxY(); y += 3) {
    SetColor(y % 15 + 1);
    Line(0, y, GetMaxX(), y);
  }
}

}  // namespace

TEST(MenuSelect, GeometryFollowsTheFontMeasures) {
  MenuScreen screen;
  SetTextStyle(ComplexFont, HorizDir, 3);
  const int lineHeight = TextHeight("V") + 5;
  const int widest = TextWidth("Transform Object ");
  EXPECT_GT(widest, TextWidth("Transform Object"));  // the trailing blank counts
  const MenuGeometry box = MeasureMenu(Seven, 7, 3);
  EXPECT_EQ(box.Left, 219);
  EXPECT_EQ(box.Top, 40);
  EXPECT_EQ(box.LineHeight, lineHeight);
  EXPECT_EQ(box.ItemX, 219 + TextWidth("V"));
  // Top is 40; below it come 30 pixels and one line more than there are entries. With lines of 30
  // pixels, seven entries end at 70 + 240 = 310.
  EXPECT_EQ(box.Bottom, 70 + 8 * lineHeight);
  EXPECT_EQ(box.Right, 219 + widest + 15);
  // With no entries the texts in the list are not measured: only the fixed margin of 15 and the
  // one extra line remain.
  const MenuGeometry empty = MeasureMenu(Seven, 0, 3);
  EXPECT_EQ(empty.MaxWidth, 0);
  EXPECT_EQ(empty.Right, 234);
  EXPECT_EQ(empty.Bottom, 70 + lineHeight);
}

// Entries count from 1 and the highlight wraps at both ends: Up, Up, Down goes 1, 7, 6, 7. Other
// keys, Esc among them, neither move it nor close the menu. With a count of 0, Enter gives 0
// whatever was pressed before.
TEST(MenuSelect, KeysMoveTheHighlightAndEnterChooses) {
  struct Case {
    const char* Keys;
    uint8_t Count;
    uint8_t Chosen;
  } cases[] = {
      {"<Enter>", 7, 1},
      {"<Down><Enter>", 7, 2},
      {"<Up><Enter>", 7, 7},
      {"<Down><Down><Down><Down><Down><Down><Down><Enter>", 7, 1},
      {"<Up><Up><Down><Enter>", 7, 7},
      {"P<Enter>", 7, 2},  // 80 and 72 act whether or not an extended prefix came first
      {"H<Enter>", 7, 7},
      {"<Esc><Left><Right><F1><Tab>09azhpQ <Backspace><Enter>", 7, 1},
      {"<Up><Enter>", 1, 1},
      {"<Down><Down><Enter>", 1, 1},
      {"<Down><Up>H<Enter>", 0, 0},
      {"<Enter>", 0, 0},
  };
  for (const Case& c : cases) {
    // No case expects 99, so a run that stored no choice would fail.
    uint8_t chosen = 99;
    RunOnMenuScreen([&] { chosen = MenuSelect("Menu", Seven, c.Count, 3); }, c.Keys);
    // The cast prints the count as a number; a uint8_t would go out as a character.
    EXPECT_EQ(chosen, c.Chosen) << c.Keys << " / " << int(c.Count);
  }
}

TEST(MenuSelect, HighlightIsTheEntryRedrawnInBlue) {
  const InProcessRun run = RunOnMenuScreen([] { MenuSelect("  main menu", Seven, 7, 3); },
                                           "<shot first><Up><shot last><Down><shot again><Enter>");
  MenuScreen screen;
  const MenuGeometry box = MeasureMenu(Seven, 7, 3);
  const Picture first = run.Shot("first");
  const Picture last = run.Shot("last");
  ASSERT_FALSE(first.Indexes.empty());
  EXPECT_EQ(DifferingPixels(run.Shot("again"), first), 0);  // Down from entry 7 wraps to entry 1
  // From "first" to "last" only strokes change: entry 1's from blue to red, entry 7's from red
  // to blue, each within its own line (descenders reach into the next one).
  SetTextStyle(ComplexFont, HorizDir, 3);
  // One line plus a text height, the room a descender may take in the line below.
  const int lineDepth = box.LineHeight + TextHeight("V");
  int toRed = 0;
  int toBlue = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int a = PixelAt(first, x, y);
      const int b = PixelAt(last, x, y);
      if (a == b) {
        continue;
      }
      // Blue in the first shot can only be the highlighted entry 1, so any other changed pixel
      // must belong to entry 7.
      const int line = (a == 1) ? 1 : 7;
      // Entry 1 starts one line below the top, under the title: with Top = 40 and lines of 30
      // pixels, entry 1 starts at 70 and entry 7 at 250.
      const int top = box.Top + line * box.LineHeight;
      EXPECT_TRUE((a == 1 && b == 4) || (a == 4 && b == 1)) << x << "," << y;
      EXPECT_TRUE(x >= box.ItemX && x < box.Right - 5 && y >= top && y < top + lineDepth)
          << x << "," << y;
      toRed += (b == 4);
      toBlue += (b == 1);
    }
  }
  // A handful of stray pixels is not enough: a whole entry must have changed colour.
  EXPECT_GT(toRed, 50);
  EXPECT_GT(toBlue, 50);
  // The other entries are red in both.
  const PixelRect third = {box.ItemX, box.Top + 3 * box.LineHeight, box.Right - 6,
                           box.Top + 4 * box.LineHeight - 1};
  EXPECT_GT(CountColour(first, third, 4), 0);
  EXPECT_EQ(CountColour(first, third, 1), 0);
}

TEST(MenuSelect, DrawsTheBoxAndPutsBackWhatWasUnderIt) {
  Picture before;
  MenuGeometry box{};
  const InProcessRun run = RunOnMenuScreen(
      [&] {
        PaintBackground();
        // Taken after the painting and before the menu opens, so it holds exactly what the menu
        // must put back.
        before = ScreenPicture();
        box = MeasureMenu(Seven, 7, 3);
        MenuSelect("  main menu", Seven, 7, 3);
      },
      "<shot open><Enter>");
  const Picture open = run.Shot("open");
  ASSERT_FALSE(open.Indexes.empty());
  // The frames in blue, the box between them light grey.
  EXPECT_EQ(PixelAt(open, box.Left, box.Bottom), 1);
  EXPECT_EQ(PixelAt(open, box.Right, box.Top + 20), 1);
  EXPECT_EQ(PixelAt(open, box.Left + 5, box.Bottom - 5), 1);
  EXPECT_EQ(PixelAt(open, box.Left + 2, box.Bottom - 2), 7);
  EXPECT_EQ(PixelAt(open, box.Right - 7, box.Bottom - 7), 7);
  EXPECT_EQ(PixelAt(open, box.Right + 1, box.Bottom), PixelAt(before, box.Right + 1, box.Bottom));
  // Outside the box only a title may draw (above the top edge and to the right); this one lies
  // within the box, and so nothing is left.
  const Picture& after = run.Screen;
  int changed = 0;
  for (size_t i = 0; i < before.Indexes.size(); ++i) {
    // The picture is stored row by row, 640 pixels each: index 1285 is x = 5, y = 2.
    const int x = static_cast<int>(i % 640);
    const int y = static_cast<int>(i / 640);
    const bool insideBox = x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom;
    const bool differs = PixelAt(before, x, y) != PixelAt(after, x, y);
    changed += differs;
    // Inside the box no pixel may differ, whatever the title; the final count of 0 holds because
    // this title stays within the box.
    EXPECT_FALSE(insideBox && differs) << x << "," << y;
    if (differs && !insideBox) {
      EXPECT_TRUE(y < box.Top || x > box.Right) << x << "," << y;
    }
  }
  EXPECT_EQ(run.HeapKept, 0);
  EXPECT_EQ(changed, 0);
}

TEST(MenuSelect, EmptyMenuShowsOnlyItsBoxAndTitle) {
  const MenuItemList none;
  uint8_t chosen = 99;
  const InProcessRun run = RunOnMenuScreen([&] { chosen = MenuSelect("File List", none, 0, 2); },
                                           "<shot open><Down><Enter>");
  MenuScreen screen;
  const MenuGeometry box = MeasureMenu(none, 0, 2);
  EXPECT_EQ(chosen, 0);
  const Picture open = run.Shot("open");
  // Entries not highlighted are drawn in red, so no red in the box means no entry was drawn.
  EXPECT_EQ(CountColour(open, PixelRect{box.Left, box.Top, box.Right, box.Bottom}, 4), 0);
  EXPECT_EQ(PixelAt(open, box.Left + 2, box.Bottom - 2), 7);
}
