#include "support/small_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int Page = 4096;

}  // namespace

SmallDisk::SmallDisk(const std::string& path, int pages) : path_(path) {
  const std::string size = "size=" + std::to_string(pages * Page);
  mounted_ = geteuid() == 0 && mount("tessaloom-test", path.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) {
    umount2(path_.c_str(), MNT_DETACH);
  }
}

void SmallDisk::Fill() const {
  std::FILE* out = std::fopen((path_ + "/filler").c_str(), "wb");
  if (out == nullptr) {
    return;
  }
  const std::string chunk(Page, 'f');
  while (std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() && std::fflush(out) == 0) {
  }
  // What is left is less than a page: a byte at a time, so that not even that stays free.
  while (std::fputc('f', out) != EOF && std::fflush(out) == 0) {
  }
  std::fclose(out);
}
