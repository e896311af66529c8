#include "platform/files/stale_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr char Prefix[] = ".tessaloom-save-";
constexpr size_t PrefixLength = sizeof Prefix - 1;
constexpr size_t RandomDigits = 16;
constexpr size_t MostPidDigits = 10;

bool IsDecimal(char c) {
  return c >= '0' && c <= '9';
}

bool IsLowerHex(char c) {
  return IsDecimal(c) || (c >= 'a' && c <= 'f');
}

// 64 random bits; the system's when it gives them, the clock's otherwise (the name is made with
// O_EXCL, so a poor guess costs only another try).
uint64_t RandomBits() {
  uint64_t bits = 0;
  if (getentropy(&bits, sizeof bits) == 0) {
    return bits;
  }
  static uint64_t counter = 0;
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  bits = static_cast<uint64_t>(now.tv_nsec) ^ static_cast<uint64_t>(now.tv_sec) << 30 ^
         static_cast<uint64_t>(getpid()) << 20 ^ ++counter * 0x9E3779B97F4A7C15ULL;
  return bits;
}

// Removes the file when it is a regular file of this user, unwritten for long enough, whose lock
// no one holds.
void RemoveIfStale(int folder, const char* name) {
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  struct stat info {};
  const bool stale = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                     time(nullptr) - info.st_mtime > StaleAfterSeconds;
  if (stale && flock(fd, LOCK_EX | LOCK_NB) == 0) {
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

std::string TemporaryFileName() {
  static const char digits[] = "0123456789abcdef";
  std::string name = Prefix + std::to_string(getpid()) + "-";
  const uint64_t bits = RandomBits();
  for (size_t i = 0; i < RandomDigits; ++i) {
    name += digits[bits >> (4 * i) & 15];
  }
  return name;
}

bool IsTemporaryFileName(const char* name) {
  if (std::strncmp(name, Prefix, PrefixLength) != 0) {
    return false;
  }
  const char* p = name + PrefixLength;
  const char* digits = p;
  while (IsDecimal(*p) && p - digits <= static_cast<long>(MostPidDigits)) {
    ++p;
  }
  const size_t pidDigits = static_cast<size_t>(p - digits);
  if (pidDigits == 0 || pidDigits > MostPidDigits || *digits == '0' || *p != '-') {
    return false;
  }
  ++p;
  size_t random = 0;
  while (IsLowerHex(p[random])) {
    ++random;
  }
  return random == RandomDigits && p[random] == '\0';
}

void RemoveStaleTemporaryFiles(int folder) {
  if (LookedThroughLately(folder)) {
    return;
  }
  // The listing gets its own descriptor: closedir closes it, the caller's stays open.
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) {
    return;
  }
  DIR* dir = fdopendir(listed);
  if (dir == nullptr) {
    close(listed);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    if (IsTemporaryFileName(entry->d_name)) {
      RemoveIfStale(folder, entry->d_name);
    }
  }
  closedir(dir);
}
