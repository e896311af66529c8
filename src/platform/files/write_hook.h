// A hook between the file writer and the disk, for the tests of full disks and interrupted
// saves. The programs install none; the tests' own builds of them install one at start-up
// (tests/knobs), so that nothing a user runs can be made to fail or stall a write.
#pragma once

#include <cstddef>

class WriteHook {
 public:
  virtual ~WriteHook() = default;
  // Before chunk bytes of a file go to the disk at offset done: may shorten chunk, or refuse the
  // write with errno set (false).
  virtual bool BeforeWrite(size_t done, size_t& chunk) = 0;
  // Between the two halves of a file's bytes.
  virtual void HalfWritten() = 0;
};

// Every later write goes through hook (null: none, the default). The hook stays the caller's.
void InstallWriteHook(WriteHook* hook);
