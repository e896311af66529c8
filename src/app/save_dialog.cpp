#include "app/save_dialog.h"

#include <string>

#include "model/object3d.h"
#include "model/object_file.h"
#include "platform/graph/graph.h"
#include "platform/pc/heap.h"
#include "platform/pc/keyboard.h"
#include "screenkit/input_boxes.h"
#include "screenkit/notice_box.h"

namespace {

constexpr int SavedRows = 60;
constexpr uint8_t NameTextSize = 2;

}  // namespace

void SaveObjectDialog() {
  const int right = GetMaxX();
  const uint32_t size = ImageSize(0, 0, right, SavedRows);
  uint8_t* saved = GetMem(size);
  GetImage(0, 0, right, SavedRows, saved);
  std::string name;
  InputText("Enter Object filename to Save:", name, NameTextSize);
  std::string reason;
  const bool written = WriteObjectFile(name, TheObject, reason);
  PutImage(0, 0, saved, CopyPut);
  FreeMem(saved, size);
  if (!written) {
    PrepareNotice();
    DrawNotice(FailureLines("Sorry, Can't Save Object.", reason));
    ReadKey();
  }
}
