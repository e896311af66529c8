#include "platform/files/file_writer.h"

#include <fcntl.h>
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

// The name's folder and its last part: the writer works inside the folder, so that a name as long
// as the system takes is written however long the temporary file's whole path would be.
void SplitName(const std::string& name, std::string& folder, std::string& base) {
  const size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    base = name;
    return;
  }
  folder = slash == 0 ? "/" : name.substr(0, slash);
  base = name.substr(slash + 1);
}

// The folder, open for the calls relative to it; -1 with the reason when it cannot be. A folder
// that may be written but not listed is still opened, as a path alone.
int OpenFolder(const std::string& folder, std::string& reason) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
  if (fd < 0 && errno == EACCES) {
    fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
#endif
  if (fd < 0) {
    reason = Reason(errno);
  }
  return fd;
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

// What is at the name in the folder decides whether it may take the new file, and with which
// permissions.
bool MayTakeName(int folder, const std::string& base, bool replace, mode_t& mode, bool& taken,
                 std::string& reason) {
  struct stat info {};
  if (fstatat(folder, base.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    mode = CreateMode();
    return true;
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
  if (faccessat(folder, base.c_str(), W_OK, 0) != 0) {
    reason = Reason(errno);
    return false;
  }
  mode = info.st_mode & 07777;
  return true;
}

// Gives the temporary file the name: over what is there, or only where nothing is.
bool Publish(int folder, const char* temporary, const char* base, bool replace) {
  if (replace) {
    return renameat(folder, temporary, folder, base) == 0;
  }
#ifdef RENAME_NOREPLACE
  if (renameat2(folder, temporary, folder, base, RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
#endif
  // A file system without the exclusive rename: a hard link is refused where the name exists.
  if (linkat(folder, temporary, folder, base, 0) != 0) {
    return false;
  }
  unlinkat(folder, temporary, 0);
  return true;
}

// Writes, flushes and names the temporary file, whose descriptor fd holds its lock until the
// caller closes it after the rename; on failure error is the errno.
bool FillAndPublish(int folder, int fd, const char* temporary, const char* base, bool replace,
                    mode_t mode, const uint8_t* bytes, size_t size, int& error) {
  bool kept = WriteContents(fd, bytes, size) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
  error = errno;
  // Closing a second descriptor reports what closing the file would (a network file system may
  // tell a failed write only then), while the first keeps the lock.
  const int second = kept ? dup(fd) : -1;
  if (kept && (second < 0 || close(second) != 0)) {
    kept = false;
    error = errno;
  }
  if (kept && !Publish(folder, temporary, base, replace)) {
    kept = false;
    error = errno;
  }
  return kept;
}

// Makes and locks a new temporary file in the folder; its descriptor, or -1 with errno set. The
// lock is taken at once and held through the rename: it is what tells a save going on from the
// leftover of a killed one, in whichever PID namespace either runs.
int MakeTemporaryFile(int folder, std::string& name) {
  for (int tries = 0; tries < 100; ++tries) {
    name = TemporaryFileName();
    const int fd =
        openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(int folder) {
  const int dir = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

// A name ending in '/' names no file the writer could make: what is there says why.
std::string NoFileReason(const std::string& name) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) {
    return Reason(errno);
  }
  return Reason(S_ISDIR(info.st_mode) ? EISDIR : ENOTDIR);
}

// Writes into the open folder; false with error set (and nothing left behind) when it fails.
bool WriteInFolder(int folder, const std::string& base, const uint8_t* bytes, size_t size,
                   bool replace, mode_t mode, int& error) {
  RemoveStaleTemporaryFiles(folder);
  std::string temporary;
  HoldSaveSignals();
  const int fd = MakeTemporaryFile(folder, temporary);
  if (fd < 0) {
    error = errno;
    ReleaseSaveSignals();
    return false;
  }
  error = ENAMETOOLONG;
  bool kept = false;
  if (GuardTemporaryFile(folder, temporary)) {
    kept = FillAndPublish(folder, fd, temporary.c_str(), base.c_str(), replace, mode, bytes, size,
                          error);
  }
  if (!kept) {
    unlinkat(folder, temporary.c_str(), 0);
  }
  close(fd);  // the lock goes only now, with the name already taken or removed
  ReleaseSaveSignals();
  return kept;
}

bool WriteSafely(const std::string& name, const uint8_t* bytes, size_t size, bool replace,
                 bool& taken, std::string& reason) {
  taken = false;
  if (name.empty()) {
    reason = "No file name given.";
    return false;
  }
  std::string folderName;
  std::string base;
  SplitName(name, folderName, base);
  if (base.empty()) {
    reason = NoFileReason(name);
    return false;
  }
  const int folder = OpenFolder(folderName, reason);
  if (folder < 0) {
    return false;
  }
  mode_t mode = 0;
  bool written = false;
  if (MayTakeName(folder, base, replace, mode, taken, reason)) {
    int error = 0;
    written = WriteInFolder(folder, base, bytes, size, replace, mode, error);
    if (written) {
      SyncFolder(folder);
    } else {
      taken = !replace && error == EEXIST;
      reason = Reason(error);
    }
  }
  close(folder);
  if (written) {
    CurrentDisplay().FolderChanged();
  }
  return written;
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
