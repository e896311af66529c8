/*
 * Counts usable cores by the scheduler's affinity mask on Linux, otherwise by the standard
 * library.
 */
#include "platform/pc/processor_cores.h"

#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

size_t CoresAllowed() {
  const size_t machine = std::thread::hardware_concurrency();
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<size_t>(CPU_COUNT(&set));
  }
#endif
  // hardware_concurrency may return 0 when the count is unknown.
  return machine > 0 ? machine : 1;
}
