#include "platform/files/file_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/not_regular_reason.h"
#include "platform/files/save_signals.h"
#include "platform/files/stale_temporary_files.h"
#include "platform/files/write_hook.h"
#include "platform/pc/display.h"

namespace {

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

WriteHook* InstalledHook = nullptr;

// Writes bytes [from, size) of the file or fails with errno set.
bool WriteAll(int fd, const uint8_t* bytes, size_t from, size_t size) {
  size_t done = from;
  while (done < size) {
    size_t chunk = size - done;
    if (InstalledHook != nullptr && !InstalledHook->BeforeWrite(done, chunk)) {
      return false;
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

// The bytes in two halves, with the hook's turn between them.
bool WriteContents(int fd, const uint8_t* bytes, size_t size) {
  const size_t half = size / 2;
  if (!WriteAll(fd, bytes, 0, half)) {
    return false;
  }
  if (InstalledHook != nullptr) {
    InstalledHook->HalfWritten();
  }
  return WriteAll(fd, bytes, half, size);
}

mode_t CreateMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// What is at the name decides whether it may take the new file, and with which permissions.
bool MayTakeName(const std::string& name, bool replace, mode_t& mode, bool& taken,
                 std::string& reason) {
  struct stat info {};
  if (lstat(name.c_str(), &info) != 0) {
    mode = CreateMode();
    return true;  // a missing folder is told when the temporary file cannot be made there
  }
  if (!replace) {
    taken = true;
    reason = Reason(EEXIST);
    return false;
  }
  if (S_ISLNK(info.st_mode)) {
    mode = CreateMode();  // the link goes; what it points at is never opened
    return true;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = Reason(EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = NotRegularFileReason(info.st_mode);
    return false;
  }
  // Renaming over a file would bypass its protection; a read-only file stays read-only.
  if (access(name.c_str(), W_OK) != 0) {
    reason = Reason(errno);
    return false;
  }
  mode = info.st_mode & 07777;
  return true;
}

// Gives the temporary file the name: over what is there, or only where nothing is.
bool Publish(const char* temporary, const std::string& name, bool replace) {
  if (replace) {
    return rename(temporary, name.c_str()) == 0;
  }
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, temporary, AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
#endif
  // A file system without the exclusive rename: a hard link is refused where the name exists.
  if (link(temporary, name.c_str()) != 0) {
    return false;
  }
  unlink(temporary);
  return true;
}

// Writes, flushes, closes and names the temporary file; on failure error is the errno.
bool FillAndPublish(int fd, const char* temporary, const std::string& name, bool replace,
                    mode_t mode, const uint8_t* bytes, size_t size, int& error) {
  bool kept = WriteContents(fd, bytes, size) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
  error = errno;
  if (close(fd) != 0 && kept) {
    kept = false;
    error = errno;
  }
  if (kept && !Publish(temporary, name, replace)) {
    kept = false;
    error = errno;
  }
  return kept;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const std::string& folder) {
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

bool WriteSafely(const std::string& name, const uint8_t* bytes, size_t size, bool replace,
                 bool& taken, std::string& reason) {
  taken = false;
  if (name.empty()) {
    reason = "No file name given.";
    return false;
  }
  mode_t mode = 0;
  if (!MayTakeName(name, replace, mode, taken, reason)) {
    return false;
  }
  const std::string folder = FolderOf(name);
  RemoveStaleTemporaryFiles(folder);
  std::string temporary = TemporaryFilePattern(folder);
  HoldSaveSignals();
  const int fd = mkostemp(&temporary[0], O_CLOEXEC);
  if (fd < 0) {
    reason = Reason(errno);
    ReleaseSaveSignals();
    return false;
  }
  flock(fd, LOCK_EX);  // what tells this save from one whose process was killed
  int error = ENAMETOOLONG;
  bool kept = false;
  if (GuardTemporaryFile(temporary)) {
    kept = FillAndPublish(fd, temporary.c_str(), name, replace, mode, bytes, size, error);
  } else {
    close(fd);
  }
  if (!kept) {
    unlink(temporary.c_str());
  }
  ReleaseSaveSignals();
  if (!kept) {
    taken = !replace && error == EEXIST;
    reason = Reason(error);
    return false;
  }
  SyncFolder(folder);
  CurrentDisplay().FolderChanged();
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& name, const uint8_t* bytes, size_t size, std::string& reason) {
  bool taken = false;
  return WriteSafely(name, bytes, size, true, taken, reason);
}

bool CreateNewFile(const std::string& name, const uint8_t* bytes, size_t size, bool& taken,
                   std::string& reason) {
  return WriteSafely(name, bytes, size, false, taken, reason);
}

void InstallWriteHook(WriteHook* hook) {
  InstalledHook = hook;
}
