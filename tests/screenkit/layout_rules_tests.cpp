// The layout rules of the boxes and menus, checked on the ink they draw with the library's fonts
// at the sizes the screens use: Backspace takes a character back without a trace, no frame
// crosses a prompt, entries stay clear of their frame and of the title's underline, the title
// stands between the inner frame and that underline, and a closed menu leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "screenkit/input_boxes.h"
#include "screenkit/popup_menu.h"
#include "support/in_process.h"
#include "support/menu_screen.h"
#include "support/picture.h"

namespace {

// The bounding box of the pixels of one colour within a rectangle; X2 < X1 when there are none.
PixelRect InkOf(const Picture& screen, int colour, const PixelRect& within) {
  PixelRect box{within.X2 + 1, within.Y2 + 1, within.X1 - 1, within.Y1 - 1};
  for (int y = within.Y1; y <= within.Y2; ++y) {
    for (int x = within.X1; x <= within.X2; ++x) {
      if (PixelAt(screen, x, y) == colour) {
        box = {std::min(box.X1, x), std::min(box.Y1, y), std::max(box.X2, x), std::max(box.Y2, y)};
      }
    }
  }
  return box;
}

const PixelRect WholeScreen = {0, 0, 639, 479};

// Whether the ink stays clear of the frame drawn at (x1, y1)-(x2, y2): a blank pixel at least
// between them on every side.
bool ClearInside(const PixelRect& ink, int x1, int y1, int x2, int y2) {
  return ink.X1 > x1 + 1 && ink.Y1 > y1 + 1 && ink.X2 < x2 - 1 && ink.Y2 < y2 - 1;
}

std::string Describe(const PixelRect& r) {
  return std::to_string(r.X1) + "," + std::to_string(r.Y1) + " to " + std::to_string(r.X2) + "," +
         std::to_string(r.Y2);
}

// The ink of a text in font 8 at (x, y), drawn alone on a blank screen.
PixelRect TextInk(const std::string& text, int size, int x, int y) {
  ClearDevice();
  SetColor(1);
  SetTextStyle(ComplexFont, HorizDir, size);
  OutTextXY(x, y, text);
  return InkOf(ScreenPicture(), 1, WholeScreen);
}

// The ink of a menu's title, drawn alone on a blank screen as the menu draws it.
PixelRect TitleInk(const std::string& title, int x, int y) {
  ClearDevice();
  SetColor(1);
  SetTextStyle(ScriptFont, HorizDir, 4);
  OutTextXY(x, y, title);
  return InkOf(ScreenPicture(), 1, WholeScreen);
}

struct BoxCase {
  const char* What;
  const InputBoxKind* Kind;
  int Size;
  const char* Prompt;
  std::string Characters;  // what is typed and taken back
};

// The characters taken back: the digits and the point in the number boxes, and in the text
// box every character it takes.
const std::string Digits = "0123456789";

std::string TextCharacters() {
  std::string characters;
  for (char c = ' '; c <= 'z'; ++c) {
    characters += c;
  }
  return characters;
}

const BoxCase Boxes[] = {
    {"the depth", &RealBox, 1, "Enter New Depth of Perspective Projection Plane'D'=", Digits + "."},
    {"the point count", &IntegerBox, 1,
     "Enter Number of points (MAX = 11 ) [Polygon 30]: ", Digits},
    {"a coordinate", &RealBox, 2, "Enter point 11 : ", Digits + "."},
    {"a displacement", &RealBox, 2, "Enter Displacement DeltaX", Digits + "."},
    {"the polygon count", &IntegerBox, 2, "Enter number of polygons (MAX = 30 ) : ", Digits},
    {"the shear axis", &IntegerBox, 2, "Enter Shear axis ( 0=X or 1=Y or 2=Z ) = ", Digits},
    {"the file name", &TextBox, 2, "Enter Object filename to Save:", TextCharacters()},
};

std::string KeyOf(char c) {
  return "<code " + std::to_string(static_cast<int>(c)) + ">";
}

TEST(LayoutRules, BackspaceLeavesTheBoxAsIfTheCharacterHadNeverBeenTyped) {
  for (const BoxCase& box : Boxes) {
    for (char c : box.Characters) {
      // Taken back from the first cell, and from the third after two of its own kind, whose
      // ink the bar must not touch.
      const std::string k = KeyOf(c);
      const InProcessRun run = RunOnMenuScreen(
          [&box] { RunInputBox(*box.Kind, box.Prompt, static_cast<uint8_t>(box.Size)); },
          "<shot none>" + k + "<Backspace><shot first>" + k + k + "<shot two>" + k +
              "<Backspace><shot third><Enter>");
      EXPECT_EQ(DifferingPixels(run.Shot("first"), run.Shot("none")), 0)
          << box.What << ": " << c << " in cell 1";
      EXPECT_EQ(DifferingPixels(run.Shot("third"), run.Shot("two")), 0)
          << box.What << ": " << c << " in cell 3";
    }
  }
}

TEST(LayoutRules, NoFrameOfABoxCrossesItsPromptOrWhatIsTyped) {
  for (const BoxCase& box : Boxes) {
    MenuScreen screen;
    SetTextStyle(ComplexFont, HorizDir, box.Size);
    const int w = TextWidth(box.Prompt);
    const int h = TextHeight("V");
    const int c = TextWidth("V");
    const int right = 10 + w + box.Kind->WidthFactor * h;
    const int bottom = 10 + 2 * h;
    // Within the screen, and within the 61 rows the Save and Status dialogs keep under a box.
    EXPECT_LE(right, 639) << box.What;
    EXPECT_LE(bottom, 60) << box.What;
    const PixelRect prompt = TextInk(box.Prompt, box.Size, 17, 15);
    EXPECT_TRUE(ClearInside(prompt, 15, 15, right - 5, bottom - 5))
        << box.What << ": the prompt's ink " << Describe(prompt);
    // Every character in the last cell, where the echo comes nearest the right frame; in the
    // text box the tallest and widest too.
    const std::string more = box.Kind == &TextBox ? "(jMW_" : "";
    for (char ch : box.Characters + more) {
      const int x = box.Kind->CellBase + w + box.Kind->MaxChars * c;
      const PixelRect echo = TextInk(std::string(1, ch), box.Size, x, 15);
      EXPECT_TRUE(ClearInside(echo, 15, 15, right - 5, bottom - 5))
          << box.What << ": " << ch << " in the last cell " << Describe(echo);
    }
  }
}

MenuItemList Items(std::initializer_list<const char*> texts) {
  MenuItemList items;
  size_t i = 0;
  for (const char* text : texts) {
    items[i++] = text;
  }
  return items;
}

struct MenuCase {
  const char* Title;
  MenuItemList Items;
  uint8_t Count;
  uint8_t Size;
};

const MenuCase Menus[] = {
    {"  main menu",
     Items({"Create Object ", "Load Object ", "Save Object ", "Status ", "Display Object ",
            "Transform Object ", "Quit "}),
     7, 3},
    {"Edition Menu",
     Items({"Translation", "Rotation", "Scale", "Shear", "Display", "Back to Main Menu"}), 6, 3},
    {"File List",
     Items({"WWWWWWWW.3DO", "MMMMMMMM.3DO", "QUADRANT.3DO", "wwwwwwww.3do", "mmmmmmmm.3do",
            "avocados.3do"}),
     6, 2},
};

// Stripes of every colour but the menu's own, to see what a closed menu leaves.
void PaintBackground() {
  for (int y = 0; y <= GetMaxY(); ++y) {
    SetColor(y % 3 == 0 ? 14 : (y % 3 == 1 ? 2 : 0));
    Line(0, y, GetMaxX(), y);
  }
}

TEST(LayoutRules, EntriesStayClearOfTheFrameAndTheUnderlineAndNothingIsLeftBehind) {
  for (const MenuCase& m : Menus) {
    for (int widest = 0; widest < (m.Size == 2 ? m.Count : 1); ++widest) {
      // In the File List each name in turn is the only one, and so the widest.
      MenuItemList items = m.Items;
      uint8_t count = m.Count;
      if (m.Size == 2) {
        items = Items({""});
        items[0] = m.Items[static_cast<size_t>(widest)];
        items[1] = "A.3DO";
        count = 2;
      }
      MenuGeometry box{};
      int underline = 0;
      Picture before;
      const InProcessRun run = RunOnMenuScreen(
          [&] {
            PaintBackground();
            before = ScreenPicture();
            box = MeasureMenu(items, count, m.Size);
            SetTextStyle(ScriptFont, HorizDir, 4);
            underline = box.Top + TextHeight(m.Title);
            MenuSelect(m.Title, items, count, m.Size);
          },
          "<shot open><Up><shot up><Enter>");
      const std::string what = std::string(m.Title) + " (" + items[0] + ")";
      // Red entries: all but entry 1 at first, entry 1 among them once Up has moved on.
      const PixelRect inside = {box.Left, box.Top, box.Right, box.Bottom};
      const PixelRect open = InkOf(run.Shot("open"), 4, inside);
      const PixelRect up = InkOf(run.Shot("up"), 4, inside);
      const PixelRect entries = {std::min(open.X1, up.X1), std::min(open.Y1, up.Y1),
                                 std::max(open.X2, up.X2), std::max(open.Y2, up.Y2)};
      EXPECT_TRUE(ClearInside(entries, box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5))
          << what << ": entries " << Describe(entries) << " in the inner frame " << box.Left + 5
          << "," << box.Top + 5 << " to " << box.Right - 5 << "," << box.Bottom - 5;
      EXPECT_GT(up.Y1, underline + 1) << what << ": entry 1 against the underline";
      // The title between the inner frame and its underline, and within the box's sides.
      const MenuScreen screen;
      const PixelRect title = TitleInk(m.Title, box.Left + 10, box.Top - 10);
      EXPECT_TRUE(ClearInside(title, box.Left + 5, box.Top + 5, box.Right - 5, underline))
          << what << ": the title's ink " << Describe(title);
      EXPECT_EQ(DifferingPixels(run.Screen, before), 0) << what << ": what the closed menu left";
    }
  }
}

}  // namespace
