/*
 * Reads a regular file into memory and looks up what a name leads to. ReadRegularFile opens the
 * name first and checks the descriptor with fstat, so that the file checked is the file read even
 * if the name changes hands meanwhile; ReadOpenFile then reads, leaving the closing to it.
 * LookUpFile goes by name alone, and SameFile compares two of its results.
 */
#include "platform/files/regular_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/not_regular_reason.h"

namespace {

// Bytes asked for beyond what the file says it holds: a file may grow while it is read, and a
// file system may report no size at all.
constexpr size_t ReadAhead = 64 * 1024;

std::string Reason(int error) {
  return std::string(std::strerror(error)) + ".";
}

bool ReadOpenFile(int fd, size_t limit, size_t expected, std::string& bytes, std::string& reason) {
  bytes.assign(std::min(limit, expected + ReadAhead), '\0');
  size_t got = 0;
  while (got < limit) {
    if (got == bytes.size()) {
      // got is below limit here, so the buffer really grows: a read asked for 0 bytes would return
      // 0 and pass for the end of the file.
      bytes.resize(std::min(limit, bytes.size() * 2));
    }
    const ssize_t n = read(fd, &bytes[got], bytes.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      reason = Reason(errno);
      bytes.clear();
      return false;
    }
    if (n == 0) {
      break;
    }
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return true;
}

}  // namespace

bool ReadRegularFile(const std::string& name, size_t limit, std::string& bytes,
                     std::string& reason) {
  bytes.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    reason = Reason(errno);
    close(fd);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = NotRegularFileReason(info.st_mode);
    close(fd);
    return false;
  }
  const bool read = ReadOpenFile(fd, limit, static_cast<size_t>(info.st_size), bytes, reason);
  close(fd);
  return read;
}

FileFacts LookUpFile(const std::string& name) {
  FileFacts facts;
  struct stat info {};
  // lstat looks at the link itself, stat below at its target: a dangling link gives IsLink without
  // Exists.
  facts.IsLink = lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  if (stat(name.c_str(), &info) != 0) {
    return facts;
  }
  facts.Exists = true;
  facts.Regular = S_ISREG(info.st_mode);
  facts.Device = static_cast<uint64_t>(info.st_dev);
  facts.Inode = static_cast<uint64_t>(info.st_ino);
  facts.Size = static_cast<uint64_t>(info.st_size);
  if (!facts.Regular) {
    facts.NotRegular = NotRegularFileReason(info.st_mode);
  }
  return facts;
}

bool SameFile(const FileFacts& a, const FileFacts& b) {
  // Inode numbers are unique only within a device, and two missing names would match as 0 and 0.
  return a.Exists && b.Exists && a.Device == b.Device && a.Inode == b.Inode;
}
