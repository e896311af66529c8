/*
 * Probes a file for update access and reads the beginning of one, the reading itself being left to
 * ReadRegularFile.
 */
#include "platform/pc/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/pc/regular_file.h"

bool FileOpensForUpdate(const std::string& name) {
  if (name.empty()) {
    return false;
  }
  // Without O_CREAT a missing file fails here instead of being created, and without O_TRUNC the
  // contents stay.
  int fd = open(name.c_str(), O_RDWR);
  if (fd < 0) {
    return false;
  }
  struct stat info {};
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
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
