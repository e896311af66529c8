// The pop-up menu: a framed box of entries under a title near the top of the screen, a highlight
// moved with Up and Down, Enter to choose. The screen under the box is saved and put back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int MenuItemCapacity = 20;

// Entry i (numbered from 1) is [i - 1]; a menu shows only its first Count entries.
using MenuItemList = std::array<std::string, MenuItemCapacity>;

// Where one menu's box lies, in screen pixels; corners inclusive. Entry i is written with its
// top-left corner at (ItemX, Top + i * LineHeight).
struct MenuGeometry {
  int Left = 0;
  int Top = 0;
  int LineHeight = 0;
  int ItemX = 0;
  int MaxWidth = 0;
  int Right = 0;
  int Bottom = 0;
};

// The box of a menu of Count entries (at most 20 are measured) in font 8 at TextSize. Sets the
// text style to that font; needs an open graphics mode.
MenuGeometry MeasureMenu(const MenuItemList& Items, uint8_t Count, uint8_t TextSize);

// Shows the menu with entry 1 highlighted and returns the entry chosen with Enter, 1 to Count.
// Up and Down (and the plain codes equal to their scan codes, capital H and P) move the
// highlight, wrapping at the ends; every other key is ignored. With Count 0 the box is empty,
// nothing is highlighted and Enter returns 0. A Count above 20 counts as 20. Blocks until Enter;
// needs an open mode. Leaves colour 1, solid fill in colour 7 and font 8 at TextSize.
uint8_t MenuSelect(const std::string& Title, const MenuItemList& Items, uint8_t Count,
                   uint8_t TextSize);
