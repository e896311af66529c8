// The program in a web page: the page's display, which takes in the object files given to the
// page (models come as the objects the page's import made of them). The page's script has made
// the current folder the one it keeps in the browser.
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "model/load_rule.h"
#include "platform/pc/display.h"
#include "platform/web/web_display.h"

namespace {

bool IsObjectFile(const std::vector<uint8_t>& bytes, std::string& reason) {
  const ObjectFileLoad load = ObjectFromFileBytes(bytes);
  if (!load.Accepted) {
    reason = load.Reason + (load.Detail.empty() ? "" : " " + load.Detail);
  }
  return load.Accepted;
}

}  // namespace

int main() {
  // Emscripten starts with a file creation mask of 0777, which would make every saved file
  // unreadable; the usual one instead.
  umask(022);
  std::unique_ptr<Display> display = CreateWebDisplay(IsObjectFile);
  SetDisplay(display.get());
  ProgramMain();
  SetDisplay(nullptr);
  return 0;
}
