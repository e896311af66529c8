#include "platform/files/read_file_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/regular_file_read.h"

namespace {

// The system's messages end with a point, as the user reads them in a notice.
std::string Reason(int error) {
  std::string text = std::strerror(error);
  return text + ".";
}

}  // namespace

bool FileOpensForReading(const std::string& name, std::string& reason) {
  if (name.empty()) {
    reason = "No file name given.";
    return false;
  }
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  struct stat info {};
  bool regular = false;
  if (fstat(fd, &info) != 0) {
    reason = Reason(errno);
  } else if (S_ISDIR(info.st_mode)) {
    reason = Reason(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    reason = "Not an ordinary file.";
  } else {
    regular = true;
  }
  close(fd);
  return regular;
}

bool ReadFileStart(const std::string& name, size_t limit, std::vector<uint8_t>& bytes,
                   std::string& reason) {
  std::string read;
  const bool done = ReadRegularFile(name, limit, read, reason);
  bytes.assign(read.begin(), read.end());
  return done;
}
