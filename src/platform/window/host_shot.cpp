#include "platform/window/host_shot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/graph/screen.h"
#include "platform/png/png_writer.h"

namespace {

// Numbers beyond this are not tried: a folder that full is a mistake, not a gallery.
constexpr int LastNumber = 99999;

// Creates the first free name by an exclusive create, so that a file made meanwhile by anyone
// else is never overwritten.
bool ReserveName(const std::string& folder, std::string& path, std::string& error) {
  for (int number = 1; number <= LastNumber; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "tessaloom_%03d.png", number);
    path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (errno != EEXIST) {
      error = std::strerror(errno);
      return false;
    }
  }
  error = "every name up to tessaloom_99999.png is taken";
  return false;
}

}  // namespace

bool WriteHostShot(const std::string& folder, std::string& path, std::string& error) {
  if (!ReserveName(folder, path, error)) {
    return false;
  }
  if (!WriteScreenPngAsShown(path, CurrentScreen(), error)) {
    std::remove(path.c_str());
    return false;
  }
  return true;
}
