#include "support/menu_shots.h"

#include <algorithm>

#include "app/main_menu.h"
#include "model/program_state.h"
#include "support/menu_screen.h"

namespace {

// The pixels of the colour in the lower half of entry's capital letters, which neither the
// title's underline nor a descender of the entry above reaches.
int EntryPixels(const Picture& shot, const MenuGeometry& box, int entry, int colour) {
  const int capitals = box.LineHeight - 5;
  const int top = box.Top + entry * box.LineHeight;
  return CountColour(shot, {box.ItemX, top + capitals / 2, box.Right - 6, top + capitals - 1},
                     colour);
}

// The line of yellow 8x8 text at y ends in its length-th cell from x = 10.
bool NoticeLineOfLength(const Picture& shot, int y, size_t length) {
  const int end = 10 + 8 * static_cast<int>(length);
  return CountColour(shot, {end - 8, y, end - 1, y + 7}, 14) > 0 &&
         CountColour(shot, {end, y, 498, y + 7}, 14) == 0;
}

}  // namespace

MenuGeometry MainMenuBox() {
  MenuScreen screen;
  return MeasureMenu(MainMenuItems(), MainMenuCount, 3);
}

MenuGeometry FileListBox(const std::vector<std::string>& names) {
  MenuScreen screen;
  MenuItemList items;
  std::copy(names.begin(), names.end(), items.begin());
  return MeasureMenu(items, static_cast<uint8_t>(names.size()), 2);
}

int HighlightedEntry(const Picture& shot, const MenuGeometry& box) {
  int found = 0;
  for (int entry = 1; entry <= MainMenuCount; ++entry) {
    const bool blue = EntryPixels(shot, box, entry, 1) > 0;
    const bool red = EntryPixels(shot, box, entry, 4) > 0;
    if (blue == red || (blue && found != 0)) {
      return 0;
    }
    if (blue) {
      found = entry;
    }
  }
  return found;
}

bool NoticeShows(const Picture& shot, const std::string& first) {
  return PixelAt(shot, 0, 0) == 14 && PixelAt(shot, 5, 5) == 1 &&
         NoticeLineOfLength(shot, 10, first.size()) &&
         NoticeLineOfLength(shot, 20, std::string("Press any key to continue.").size());
}

std::string QuitOutput() {
  return std::string("\n") + CreditLine + "\n";
}
