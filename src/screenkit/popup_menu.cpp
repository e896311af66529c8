/*
 * Measures a menu box from its entries, saves the screen beneath, draws the box and lets the arrow
 * keys move a highlight until Enter. MenuSelect runs these steps in that order, and one
 * MenuGeometry serves the saving, the drawing and the highlighting, so they agree on every
 * position. The highlight is nothing but an entry rewritten in another colour.
 */
#include "screenkit/popup_menu.h"

#include <algorithm>

#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "screenkit/saved_area.h"

namespace {

constexpr int BoxColour = 7;
constexpr int FrameColour = 1;
constexpr int ItemColour = 4;
constexpr int TitleSize = 4;

// Keeps every index into the 20-element list in range, whatever count the caller gives.
uint8_t ShownCount(uint8_t count) {
  return static_cast<uint8_t>(std::min<int>(count, MenuItemCapacity));
}

// Writes over the same glyphs in place, so the menu's text font must still be set.
void DrawEntry(const MenuGeometry& box, const MenuItemList& items, int entry, int colour) {
  SetColor(colour);
  OutTextXY(box.ItemX, box.Top + entry * box.LineHeight, items[static_cast<size_t>(entry - 1)]);
}

void DrawBox(const MenuGeometry& box, const std::string& title, const MenuItemList& items,
             uint8_t count, uint8_t textSize) {
  Bar(box.Left, box.Top, box.Right, box.Bottom);
  SetColor(FrameColour);
  Rectangle(box.Left, box.Top, box.Right, box.Bottom);
  Rectangle(box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5);
  SetTextStyle(ScriptFont, HorizDir, TitleSize);
  OutTextXY(box.Left + 10, box.Top - 10, title);
  // Measured while the title font is still in force; the entry font set below stays on for
  // ChooseEntry.
  const int underline = box.Top + TextHeight(title);
  Line(box.Left + 5, underline, box.Right - 5, underline);
  SetColor(ItemColour);
  SetTextStyle(ComplexFont, HorizDir, textSize);
  for (int i = 1; i <= count; ++i) {
    OutTextXY(box.ItemX, box.Top + i * box.LineHeight, items[static_cast<size_t>(i - 1)]);
  }
}

// The key loop; returns the entry highlighted when Enter comes.
uint8_t ChooseEntry(const MenuGeometry& box, const MenuItemList& items, uint8_t count) {
  int selected = count >= 1 ? 1 : 0;
  if (selected == 1) {
    DrawEntry(box, items, selected, FrameColour);
  }
  for (;;) {
    uint8_t key = ReadKey();
    if (key == 0) {
      key = ReadKey();
    }
    if (key == KeyEnter.Code) {
      return static_cast<uint8_t>(selected);
    }
    // An empty menu must stop here, since entry 0 would index before the list.
    if (count == 0 || (key != KeyUp.Code && key != KeyDown.Code)) {
      continue;
    }
    DrawEntry(box, items, selected, ItemColour);
    if (key == KeyUp.Code) {
      // With three entries, Up from 1 goes to 3 and Down from 3 to 1.
      selected = selected <= 1 ? count : selected - 1;
    } else {
      selected = selected >= count ? 1 : selected + 1;
    }
    DrawEntry(box, items, selected, FrameColour);
  }
}

}  // namespace

MenuGeometry MeasureMenu(const MenuItemList& Items, uint8_t Count, uint8_t TextSize) {
  const uint8_t count = ShownCount(Count);
  MenuGeometry box;
  SetTextStyle(ComplexFont, HorizDir, TextSize);
  box.Left = GetMaxX() / 2 - 100;
  box.Top = 40;
  box.LineHeight = TextHeight("V") + 5;
  box.ItemX = box.Left + TextWidth("V");
  // Three entries with a line height of 25 give 40 + (40 + 100) - 10 = 170, below the last entry's
  // top at 115.
  box.Bottom = box.Top + (box.Top + (count + 1) * box.LineHeight) - 10;
  for (int i = 0; i < count; ++i) {
    box.MaxWidth = std::max(box.MaxWidth, TextWidth(Items[static_cast<size_t>(i)]));
  }
  box.Right = box.Left + box.MaxWidth + 15;
  return box;
}

uint8_t MenuSelect(const std::string& Title, const MenuItemList& Items, uint8_t Count,
                   uint8_t TextSize) {
  const uint8_t count = ShownCount(Count);
  const MenuGeometry box = MeasureMenu(Items, count, TextSize);
  SetFillStyle(SolidFill, BoxColour);
  SavedArea under = SaveArea(box.Left, box.Top, box.Right, box.Bottom);
  DrawBox(box, Title, Items, count, TextSize);
  const uint8_t chosen = ChooseEntry(box, Items, count);
  RestoreArea(under);
  return chosen;
}
