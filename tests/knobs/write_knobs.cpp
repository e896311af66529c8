#include "knobs/write_knobs.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files/write_hook.h"

namespace {

class WriteKnobs : public WriteHook {
 public:
  WriteKnobs() { InstallWriteHook(this); }

  bool BeforeWrite(size_t done, size_t& chunk) override {
    if (failureAfter_ < 0) {
      return true;
    }
    if (done >= static_cast<size_t>(failureAfter_)) {
      errno = ENOSPC;
      return false;
    }
    chunk = std::min(chunk, static_cast<size_t>(failureAfter_) - done);
    return true;
  }

  // Read at each write, so that a test may set it in its own process too.
  void HalfWritten() override {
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

  void FailAfter(long bytes) { failureAfter_ = bytes; }

 private:
  long failureAfter_ = -1;
};

// Installed before main: the programs built for the tests stall their first write already.
WriteKnobs Knobs;

}  // namespace

void SetWriteFailureAfter(long bytes) {
  Knobs.FailAfter(bytes);
}
