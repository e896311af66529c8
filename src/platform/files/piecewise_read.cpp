#include "platform/files/piecewise_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/not_regular_reason.h"

namespace {

std::string Reason(int error) {
  return std::string(std::strerror(error)) + ".";
}

// A read, done again while a signal interrupts it; count is what it read.
template <typename Read>
bool ReadRetried(const Read& read, size_t& count, std::string& reason) {
  count = 0;
  for (;;) {
    const ssize_t n = read();
    if (n >= 0) {
      count = static_cast<size_t>(n);
      return true;
    }
    if (errno != EINTR) {
      reason = Reason(errno);
      return false;
    }
  }
}

}  // namespace

bool OpenFilePieces(const std::string& name, FilePieces& file, std::string& reason) {
  CloseFilePieces(file);
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. Only an ordinary
  // file is read, so that nothing can make a reader wait or read without end.
  file.Descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file.Descriptor < 0) {
    reason = Reason(errno);
    return false;
  }
  struct stat info {};
  if (fstat(file.Descriptor, &info) != 0) {
    reason = Reason(errno);
    CloseFilePieces(file);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = NotRegularFileReason(info.st_mode);
    CloseFilePieces(file);
    return false;
  }
  file.Size = static_cast<long long>(info.st_size);
  return true;
}

bool ReadFilePiece(FilePieces& file, uint8_t* into, size_t size, size_t& count,
                   std::string& reason) {
  return ReadRetried([&] { return read(file.Descriptor, into, size); }, count, reason);
}

bool ReadFilePieceAt(const FilePieces& file, unsigned long long at, uint8_t* into, size_t size,
                     size_t& count, std::string& reason) {
  return ReadRetried([&] { return pread(file.Descriptor, into, size, static_cast<off_t>(at)); },
                     count, reason);
}

bool RestartFilePieces(FilePieces& file, std::string& reason) {
  if (lseek(file.Descriptor, 0, SEEK_SET) != 0) {
    reason = Reason(errno);
    return false;
  }
  return true;
}

void CloseFilePieces(FilePieces& file) {
  if (file.Descriptor >= 0) {
    close(file.Descriptor);
  }
  file = FilePieces{};
}
