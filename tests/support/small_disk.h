// A full disk for real: a tmpfs of a few pages of its own, when the test may mount one (the
// super-user, in a kernel or container that lets it). Unmounted when it goes. Where it cannot be
// mounted the tests fall back on the file layer's write-failure hook, and say which ran.
#pragma once

#include <string>

class SmallDisk {
 public:
  SmallDisk(const std::string& path, int pages);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mounted_; }
  // Fills the disk with the file filler until no byte more fits.
  void Fill() const;

 private:
  std::string path_;
  bool mounted_ = false;
};
