#include "app/load_dialog.h"

#include <cstdint>
#include <string>

#include "app/object_file_load.h"
#include "platform/pc/keyboard.h"
#include "screenkit/file_picker.h"
#include "screenkit/notice_box.h"

namespace {

constexpr uint8_t FileListTextSize = 2;

void ShowLoadFailure(const std::string& reason) {
  PrepareNotice();
  DrawNotice(FailureLines("Sorry, Can't Load Object.", reason));
  ReadKey();
}

}  // namespace

void LoadObjectDialog() {
  const std::string name = PickFile(ObjectFilePattern, FileListTextSize);
  std::string reason;
  if (!LoadObjectFile(name, reason)) {
    ShowLoadFailure(reason);
  }
}
