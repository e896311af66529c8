#include "support/menu_shots.h"

#include "app/main_menu.h"
#include "model/program_state.h"
#include "support/key_feed.h"

namespace {

// The pixels of the colour in the lower half of entry's capital letters, which neither the
// title's underline nor a descender of the entry above reaches.
int EntryPixels(const Shot& shot, const MenuGeometry& box, int entry, int colour) {
  const int capitals = box.LineHeight - 5;
  const int top = box.Top + entry * box.LineHeight;
  return CountIn(shot, {box.ItemX, top + capitals / 2, box.Right - 6, top + capitals - 1}, colour);
}

}  // namespace

MenuGeometry MainMenuBox() {
  KeyFeed keys("");
  MenuScreen screen;
  return MeasureMenu(MainMenuItems(), MainMenuCount, 3);
}

int HighlightedEntry(const Shot& shot, const MenuGeometry& box) {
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

int CountIn(const Shot& shot, const ShotRect& rect, int colour) {
  int count = 0;
  for (int y = rect.Y1; y <= rect.Y2; ++y) {
    for (int x = rect.X1; x <= rect.X2; ++x) {
      count += shot.At(x, y) == colour;
    }
  }
  return count;
}

std::string QuitOutput() {
  return std::string("\n") + CreditLine + "\n";
}
