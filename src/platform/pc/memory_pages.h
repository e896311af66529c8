// Memory made ready before it is written: a page the program touches first costs a fault, and a
// large array filled by one thread pays them all there. Threads that prepare their own parts of
// it pay them side by side.
#pragma once

#include <cstddef>

// Makes the pages that hold any of [start, start + bytes), memory the program holds and may
// write, resident and writable now, as writing them would (their contents, zeros for fresh
// memory, unchanged). Only a hint: where the system cannot, the pages fault when first written.
void PrepareMemory(void* start, size_t bytes);
