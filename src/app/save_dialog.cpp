/*
 * Asks for a name, writes TheObject under it and shows a notice with the reason if the write
 * fails.
 */
#include "app/save_dialog.h"

#include <string>

#include "model/object3d.h"
#include "model/object_file.h"
#include "platform/graph/graph.h"
#include "platform/pc/keyboard.h"
#include "screenkit/input_boxes.h"
#include "screenkit/notice_box.h"
#include "screenkit/saved_area.h"

namespace {

constexpr int SavedRows = 60;
constexpr uint8_t NameTextSize = 2;

}  // namespace

void SaveObjectDialog() {
  SavedArea under = SaveArea(0, 0, GetMaxX(), SavedRows);
  std::string name;
  InputText("Enter Object filename to Save:", name, NameTextSize);
  std::string reason;
  const bool written = WriteObjectFile(name, TheObject, reason);
  // Put back before the outcome is looked at, so that the restore cannot wipe the failure notice.
  RestoreArea(under);
  if (!written) {
    PrepareNotice();
    DrawNotice(FailureLines("Sorry, Can't Save Object.", reason));
    ReadKey();
  }
}
