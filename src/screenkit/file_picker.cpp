/*
 * Gathers matching names from a directory search into a menu's fixed list, then turns the chosen
 * number back into a name.
 */
#include "screenkit/file_picker.h"

#include "platform/pc/dir_search.h"
#include "screenkit/popup_menu.h"

std::string PickFile(const char* Pattern, uint8_t TextSize) {
  MenuItemList names;
  uint8_t count = 0;
  SearchRecord found;
  SearchFirst(Pattern, faArchive, found);
  while (SearchResult == 0 && count < MenuItemCapacity) {
    names[count] = std::string(found.Name);
    ++count;
    SearchNext(found);
  }
  const uint8_t choice = MenuSelect("File List", names, count, TextSize);
  // Menu numbers start at 1; 0, the answer for an empty list, falls through to the empty text.
  if (choice >= 1 && choice <= count) {
    return names[static_cast<size_t>(choice - 1)];
  }
  return std::string();
}
