/*
 * Holds the main menu's table to a list written out here, text by text and flag by flag, then runs
 * the entries that need an object from the default program state and expects each to be refused.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <iterator>

#include "model/program_state.h"
#include "support/in_process.h"

namespace {

struct ExpectedEntry {
  const char* Text;
  bool NeedsObject;
};

const ExpectedEntry Expected[] = {
    {"Create Object ", false}, {"Load Object ", false},   {"Save Object ", true},
    {"Status ", true},         {"Display Object ", true}, {"Transform Object ", true},
    {"Quit ", false},
};

}  // namespace

TEST(MainMenu, EntriesInOrderEachEndingInOneBlank) {
  const MenuItemList items = MainMenuItems();
  ASSERT_EQ(MainMenuCount, std::size(Expected));
  for (size_t i = 0; i < std::size(Expected); ++i) {
    EXPECT_EQ(items[i], Expected[i].Text);
    EXPECT_EQ(MainMenuEntries[i].NeedsObject, Expected[i].NeedsObject) << Expected[i].Text;
  }
  // The item list can have more slots than the menu has entries; those past the last entry must be
  // empty.
  for (size_t i = MainMenuCount; i < items.size(); ++i) {
    EXPECT_EQ(items[i], "");
  }
}

// A refused entry runs nothing: each of these dialogs would read a key, and none is given.
TEST(MainMenu, EntryNeedingAnObjectIsRefusedWithoutOne) {
  InitDefaults();
  // Choices count from 1 and the table from 0, so choice 3 looks at MainMenuEntries[2], the save
  // entry.
  for (uint8_t choice = 1; choice <= MainMenuCount; ++choice) {
    if (!MainMenuEntries[choice - 1].NeedsObject) {
      continue;
    }
    bool refused = false;
    const InProcessRun run = RunOnMenuScreen([&] { refused = RunMainMenuEntry(choice); }, "");
    EXPECT_TRUE(ReadItsKeys(run)) << MainMenuEntries[choice - 1].Text;
    EXPECT_TRUE(refused) << MainMenuEntries[choice - 1].Text;
  }
}
