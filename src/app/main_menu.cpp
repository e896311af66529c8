#include "app/main_menu.h"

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

enum MainMenuEntry : uint8_t {
  CreateEntry = 1,
  LoadEntry,
  SaveEntry,
  StatusEntry,
  DisplayEntry,
  TransformEntry,
  QuitEntry,
};

// Shows the refusal of an entry that needs an object, until one key is read, and puts back what
// it covered.
void ShowNeedObjectNotice() {
  PrepareNotice();
  SavedArea under = SaveArea(0, 0, NoticeRight, NoticeBottom);
  DrawNotice({"Try Loading or Creating an Object first.", "Press any key to continue."});
  ReadKey();
  RestoreArea(under);
}

[[noreturn]] void Quit() {
  CloseGraph();
  ConsoleWriteLine("");
  ConsoleWriteLine(CreditLine);
  Halt(0);
}

// Runs the entry chosen; true when it was refused for want of an object.
bool RunEntry(uint8_t choice) {
  void (*const needsObject[])() = {SaveObjectDialog, StatusScreen, ViewObject, TransformMenu};
  switch (choice) {
    case CreateEntry:
      CreateObjectDialog();
      return false;
    case LoadEntry:
      LoadObjectDialog();
      return false;
    case QuitEntry:
      Quit();
    default:
      break;
  }
  if (choice < SaveEntry || choice > TransformEntry) {
    return false;
  }
  if (!ObjectLoaded) {
    return true;
  }
  needsObject[choice - SaveEntry]();
  return false;
}

}  // namespace

MenuItemList MainMenuItems() {
  MenuItemList items;
  items[0] = "Create Object ";
  items[1] = "Load Object ";
  items[2] = "Save Object ";
  items[3] = "Status ";
  items[4] = "Display Object ";
  items[5] = "Transform Object ";
  items[6] = "Quit ";
  return items;
}

void MainMenuLoop() {
  for (;;) {
    const MenuItemList items = MainMenuItems();
    if (!MenuGraphicsOpen) {
      CloseGraph();
      OpenGraphics(MenuConfig, "");
    }
    const uint8_t choice = MenuSelect("  main menu", items, MainMenuCount, MainMenuTextSize);
    MenuGraphicsOpen = true;
    const bool needObjectNotice = RunEntry(choice);
    if (needObjectNotice) {
      ShowNeedObjectNotice();
    }
  }
}
