// libFuzzer: any key sequence through the whole program, from a loaded cube. An exit status
// other than Quit's or the end of the keys (a drawing with no graphics open, a heap overflow)
// counts as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/key_run_entry.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  EnterKeyRunFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ExpectedKeyRunStatus(RunKeysFromStart(data, size))) {
    std::abort();
  }
  return 0;
}
