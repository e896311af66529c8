#include "platform/pc/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/pc/display.h"

namespace {

long WriteFailureAfter = -1;

// The system's messages end with a point, as the user reads them in a notice.
std::string Reason(int error) {
  std::string text = std::strerror(error);
  return text + ".";
}

std::string FolderOf(const std::string& name) {
  size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : name.substr(0, slash);
}

// Writes bytes [from, size) of the file or fails with errno set; honours the test hook.
bool WriteAll(int fd, const uint8_t* bytes, size_t from, size_t size) {
  size_t done = from;
  while (done < size) {
    size_t chunk = size - done;
    if (WriteFailureAfter >= 0) {
      if (done >= static_cast<size_t>(WriteFailureAfter)) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, static_cast<size_t>(WriteFailureAfter) - done);
    }
    ssize_t written = write(fd, bytes + done, chunk);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Tests of a process killed in the middle of a save set TESSALOOM_SAVE_STALL_MS: the write of a
// replacement then stops half way for that many milliseconds, long enough to be caught there.
void StallIfAsked() {
  const char* stall = std::getenv("TESSALOOM_SAVE_STALL_MS");
  if (stall == nullptr) {
    return;
  }
  const long ms = std::strtol(stall, nullptr, 10);
  struct timespec pause {
    ms / 1000, (ms % 1000) * 1000000
  };
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// The record in two halves, with the tests' stall between them.
bool WriteRecord(int fd, const uint8_t* bytes, size_t size) {
  const size_t half = size / 2;
  if (!WriteAll(fd, bytes, 0, half)) {
    return false;
  }
  StallIfAsked();
  return WriteAll(fd, bytes, half, size);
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
  bytes.clear();
  int fd = open(name.c_str(), O_RDONLY);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  // The buffer grows with what the file gives: a generous limit must not cost a small file
  // the limit's size in memory.
  constexpr size_t firstRead = size_t{64} << 10;
  size_t got = 0;
  while (got < limit) {
    if (got == bytes.size()) {
      bytes.resize(std::min(limit, std::max(firstRead, 2 * got)));
    }
    ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      reason = Reason(errno);
      close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) {
      break;
    }
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return true;
}

bool ReplaceFile(const std::string& name, const uint8_t* bytes, size_t size, std::string& reason) {
  if (name.empty()) {
    reason = "No file name given.";
    return false;
  }
  struct stat info {};
  if (stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    reason = Reason(EISDIR);
    return false;
  }
  // Renaming over a file would bypass its protection; a read-only file stays read-only.
  if (access(name.c_str(), F_OK) == 0 && access(name.c_str(), W_OK) != 0) {
    reason = Reason(errno);
    return false;
  }
  std::string folder = FolderOf(name);
  // A dot-file is never listed by the directory search, and its name matches no object pattern.
  std::string temp = folder + "/.tessaloom-save-XXXXXX";
  std::vector<char> path(temp.begin(), temp.end());
  path.push_back('\0');
  int fd = mkstemp(path.data());
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  bool kept = WriteRecord(fd, bytes, size) && fsync(fd) == 0;
  int error = errno;
  // New files get the permissions a plain create would give them.
  mode_t mask = umask(0);
  umask(mask);
  mode_t mode = (stat(name.c_str(), &info) == 0) ? (info.st_mode & 07777) : (0666 & ~mask);
  if (kept && fchmod(fd, mode) != 0) {
    kept = false;
    error = errno;
  }
  if (close(fd) != 0 && kept) {
    kept = false;
    error = errno;
  }
  if (kept && rename(path.data(), name.c_str()) != 0) {
    kept = false;
    error = errno;
  }
  if (!kept) {
    unlink(path.data());
    reason = Reason(error);
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  CurrentDisplay().FolderChanged();
  return true;
}

void SetWriteFailureAfter(long bytes) {
  WriteFailureAfter = bytes;
}
