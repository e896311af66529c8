// Work that may fail badly (crash, hang, take all memory) done in a child process of its own,
// held to limits, whose only way back is the bytes it writes to a pipe. Made for code outside
// the project that reads untrusted files: however it ends, the program that started it goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct ChildLimits {
  size_t MemoryBytes = size_t{2} << 30;  // address space the child may take
  int Seconds = 60;                      // time it may run, on the clock and on the processor
};

// The child's way back: writes the bytes whole to the parent; false once the parent is gone.
using ChildWrite = std::function<bool(const void* bytes, size_t size)>;

struct ChildProcess {
  int Pid = -1;
  int Reply = -1;          // the read end of the child's pipe
  long long Deadline = 0;  // milliseconds on the monotonic clock
  bool TimedOut = false;
  bool Ended = false;  // it has closed its end of the pipe
  bool OverMemory = false;
  size_t MemoryBytes = 0;
  int Seconds = 0;
};

// How the child ended, in words for a message ("was stopped by signal 11 (Segmentation
// fault)"); empty when it ended normally with status 0.
struct ChildEnd {
  bool Clean = false;
  std::string Reason;
};

// Starts work in a child under limits: it may write no file (a write past nothing stops it),
// leaves no core, and its status is what work returns. False with a reason when no child can be
// started.
bool StartChild(const ChildLimits& limits, const std::function<int(const ChildWrite&)>& work,
                ChildProcess& child, std::string& reason);

// The child's next bytes, at most size, into `into`; count is 0 once it has closed its end.
// False with a reason when its time is up or it holds more memory than its limit (the child is
// then stopped), or the read fails.
bool ReadFromChild(ChildProcess& child, uint8_t* into, size_t size, size_t& count,
                   std::string& reason);

// Waits for the child to end, within its time when its answer is whole, and says how it
// ended; a child whose answer is not whole is stopped at once.
ChildEnd FinishChild(ChildProcess& child);
