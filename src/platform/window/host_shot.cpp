#include "platform/window/host_shot.h"

#include <cstdio>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/graph/screen.h"
#include "platform/png/png_writer.h"

namespace {

// Numbers beyond this are not tried: a folder that full is a mistake, not a gallery.
constexpr int LastNumber = 99999;

std::string NumberedName(const std::string& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "tessaloom_%03d.png", number);
  return folder + "/" + name;
}

}  // namespace

bool WriteHostShot(const std::string& folder, std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!EncodeScreenPngAsShown(CurrentScreen(), bytes, error)) {
    return false;
  }
  // The name is taken in the same step that writes it, so that a file made meanwhile by anyone
  // else is never overwritten: a name found taken only moves the search on.
  for (int number = 1; number <= LastNumber; ++number) {
    path = NumberedName(folder, number);
    bool taken = false;
    if (CreateNewFile(path, bytes.data(), bytes.size(), taken, error)) {
      return true;
    }
    if (!taken) {
      return false;
    }
  }
  error = "every name up to tessaloom_99999.png is taken";
  return false;
}
