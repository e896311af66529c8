// Reading the files the programs are given: only ordinary files are read. A name is opened
// without blocking and checked before a byte is read, so that a FIFO, a device or a folder is
// refused at once instead of hanging the program or reading without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads at most limit bytes from the start of the regular file name. False with a reason when
// it cannot be opened ("No such file or directory.") or is not a regular file ("A FIFO, not a
// regular file."). Memory goes by what the file holds, never by limit alone.
bool ReadRegularFile(const std::string& name, size_t limit, std::string& bytes,
                     std::string& reason);

// What a name leads to, as the file system tells it; nothing is opened or read.
struct FileFacts {
  bool Exists = false;   // the name leads to something (through a symbolic link, its target)
  bool Regular = false;  // ... and that is an ordinary file
  bool IsLink = false;   // the name itself is a symbolic link (whether or not it leads anywhere)
  uint64_t Device = 0;   // with Inode, tells two names of one file apart from two files
  uint64_t Inode = 0;
  uint64_t Size = 0;
  std::string NotRegular;  // for something other than a regular file: the reason a read gives
};
FileFacts LookUpFile(const std::string& name);

// Whether both names lead to one and the same existing file (hard and symbolic links included).
bool SameFile(const FileFacts& a, const FileFacts& b);
