#include "platform/pc/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void ReleaseFreedMemory(size_t least) {
  // A few megabytes are not worth the walk, and the faults of taking them again.
  constexpr size_t worthGivingBack = size_t{4} << 20;
  if (least < worthGivingBack) {
    return;
  }
#ifdef __GLIBC__
#if __GLIBC_PREREQ(2, 33)
  if (mallinfo2().fordblks >= least) {
    malloc_trim(0);
  }
#endif
#endif
}
