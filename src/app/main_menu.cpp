/*
 * Drives the program from one table: each pass shows the table's texts as a menu, turns the number
 * picked into an entry and runs that entry's function. MenuGraphicsOpen carries from pass to pass
 * whether the menu's screen must be opened again. A refused entry is only reported by the
 * dispatcher; the loop shows the notice.
 */
#include "app/main_menu.h"

#include <iterator>

#include "app/create_dialog.h"
#include "app/load_dialog.h"
#include "app/save_dialog.h"
#include "app/status_screen.h"
#include "app/transform_menu.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/console.h"
#include "platform/pc/halt.h"
#include "platform/pc/keyboard.h"
#include "screenkit/graphics_modes.h"
#include "screenkit/notice_box.h"
#include "screenkit/saved_area.h"
#include "viewer/view_object.h"

namespace {

constexpr uint8_t MainMenuTextSize = 3;

[[noreturn]] void Quit() {
  // The graphics are closed first, so that the credit line is written after the graphics mode has
  // ended.
  CloseGraph();
  ConsoleWriteLine("");
  ConsoleWriteLine(CreditLine);
  Halt(0);
}

// Shows the refusal of an entry that needs an object, until one key is read, and puts back what
// it covered.
void ShowNeedObjectNotice() {
  PrepareNotice();
  // Saved before DrawNotice, or RestoreArea would put the notice itself back.
  SavedArea under = SaveArea(0, 0, NoticeRight, NoticeBottom);
  DrawNotice({"Try Loading or Creating an Object first.", "Press any key to continue."});
  ReadKey();
  RestoreArea(under);
}

}  // namespace

const MainMenuEntry MainMenuEntries[] = {
    {"Create Object ", CreateObjectDialog, false},
    {"Load Object ", LoadObjectDialog, false},
    {"Save Object ", SaveObjectDialog, true},
    {"Status ", StatusScreen, true},
    {"Display Object ", ViewObject, true},
    {"Transform Object ", TransformMenu, true},
    {"Quit ", Quit, false},
};
const uint8_t MainMenuCount = std::size(MainMenuEntries);
static_assert(std::size(MainMenuEntries) <= MenuItemCapacity, "the menu shows at most 20");

MenuItemList MainMenuItems() {
  MenuItemList items;
  for (uint8_t i = 0; i < MainMenuCount; ++i) {
    items[i] = MainMenuEntries[i].Text;
  }
  return items;
}

bool RunMainMenuEntry(uint8_t Choice) {
  if (Choice < 1 || Choice > MainMenuCount) {
    return false;
  }
  // Choices count from 1: choice 3 reads index 2, Save Object, which is refused while no object is
  // loaded.
  const MainMenuEntry& entry = MainMenuEntries[Choice - 1];
  if (entry.NeedsObject && !ObjectLoaded) {
    return true;
  }
  entry.Action();
  return false;
}

void MainMenuLoop() {
  for (;;) {
    const MenuItemList items = MainMenuItems();
    if (!MenuGraphicsOpen) {
      CloseGraph();
      OpenGraphics(MenuConfig, "");
    }
    const uint8_t choice = MenuSelect("  main menu", items, MainMenuCount, MainMenuTextSize);
    // Set before the entry runs, so that an entry which clears it makes the next pass reopen the
    // graphics.
    MenuGraphicsOpen = true;
    const bool needObjectNotice = RunMainMenuEntry(choice);
    if (needObjectNotice) {
      ShowNeedObjectNotice();
    }
  }
}
