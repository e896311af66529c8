/*
 * Joins the file picker to the loader: the picked name goes to LoadObjectFile, and a refusal comes
 * back as a reason that is shown in a notice until a key is read.
 */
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

void LoadObjectOrShowNotice(const std::string& Name) {
  std::string reason;
  if (!LoadObjectFile(Name, reason)) {
    ShowLoadFailure(reason);
  }
}

void LoadObjectDialog() {
  LoadObjectOrShowNotice(PickFile(ObjectFilePattern, FileListTextSize));
}
