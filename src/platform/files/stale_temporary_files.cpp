#include "platform/files/stale_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr char Prefix[] = ".tessaloom-save-";
constexpr size_t PrefixLength = sizeof Prefix - 1;
constexpr size_t RandomLength = 6;  // mkstemp's XXXXXX

// The PID in a temporary file's name, or 0 when the name is not one of ours.
pid_t OwnerOf(const char* name) {
  if (std::strncmp(name, Prefix, PrefixLength) != 0) {
    return 0;
  }
  const char* digits = name + PrefixLength;
  long pid = 0;
  const char* p = digits;
  for (; *p >= '0' && *p <= '9' && p - digits < 10; ++p) {
    pid = pid * 10 + (*p - '0');
  }
  if (p == digits || *p != '-' || std::strlen(p + 1) != RandomLength) {
    return 0;
  }
  return static_cast<pid_t>(pid);
}

bool ProcessLives(pid_t pid) {
  return kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the file when it is a regular file whose lock no one holds.
void RemoveIfUnlocked(int folder, const char* name) {
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    unlinkat(folder, name, 0);
  }
  close(fd);
}

// A folder is looked through at most this often by one process: a run that writes many shots
// into a large folder would otherwise read the whole folder for each of them.
constexpr std::chrono::seconds RescanAfter{10};

struct LookedThrough {
  dev_t Device;
  ino_t Inode;
  std::chrono::steady_clock::time_point At;
};

// Whether the folder was looked through lately; if not, it counts as looked through now.
bool LookedThroughLately(int folder) {
  static std::vector<LookedThrough> recent;
  struct stat info {};
  if (fstat(folder, &info) != 0) {
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  recent.erase(std::remove_if(recent.begin(), recent.end(),
                              [&](const LookedThrough& f) { return now - f.At >= RescanAfter; }),
               recent.end());
  for (const LookedThrough& f : recent) {
    if (f.Device == info.st_dev && f.Inode == info.st_ino) {
      return true;
    }
  }
  recent.push_back({info.st_dev, info.st_ino, now});
  return false;
}

}  // namespace

std::string TemporaryFilePattern(const std::string& folder) {
  return folder + "/" + Prefix + std::to_string(getpid()) + "-XXXXXX";
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    return;
  }
  const int fd = dirfd(dir);
  if (LookedThroughLately(fd)) {
    closedir(dir);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    const pid_t owner = OwnerOf(entry->d_name);
    if (owner > 0 && !ProcessLives(owner)) {
      RemoveIfUnlocked(fd, entry->d_name);
    }
  }
  closedir(dir);
}
