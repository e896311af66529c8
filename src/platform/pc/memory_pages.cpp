#include "platform/pc/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PrepareMemory(void* start, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t at = reinterpret_cast<uintptr_t>(start);
  const uintptr_t begin = at & ~(page - 1);
  const uintptr_t end = (at + bytes + page - 1) & ~(page - 1);
  if (bytes > 0) {
    // An older system refuses the advice; the pages then fault as they are written.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
  }
#else
  (void)start;
  (void)bytes;
#endif
}
