/*
 * Fixes the menu's wording and order, the trailing blank included, and requires entries of the
 * list past the last item to be empty strings.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

TEST(MainMenu, EntriesInOrderEachEndingInOneBlank) {
  const MenuItemList items = MainMenuItems();
  const char* expected[MainMenuCount] = {"Create Object ", "Load Object ",    "Save Object ",
                                         "Status ",        "Display Object ", "Transform Object ",
                                         "Quit "};
  for (int i = 0; i < MainMenuCount; ++i) {
    EXPECT_EQ(items[static_cast<size_t>(i)], expected[i]);
  }
  for (size_t i = MainMenuCount; i < items.size(); ++i) {
    EXPECT_EQ(items[i], "");
  }
}
