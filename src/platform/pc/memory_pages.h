// Memory made ready before it is written: a page the program touches first costs a fault, and a
// large array filled by one thread pays them all there. Threads that prepare their own parts of
// it pay them side by side.
#pragma once

#include <cstddef>
#include <vector>

// Makes the pages that hold any of [start, start + bytes), memory the program holds and may
// write, resident and writable now, as writing them would (their contents, zeros for fresh
// memory, unchanged). Only a hint: where the system cannot, the pages fault when first written.
void PrepareMemory(void* start, size_t bytes);

// Gives back to the system the memory that the program has freed but still holds, resident until
// it is allocated again, when there is at least least bytes of it (and more than a few
// megabytes): after a passing use of much memory that nothing to come takes the place of. Only a
// hint.
void ReleaseFreedMemory(size_t least);

// The array made count long, of value, its new pages made ready first: at once, they cost less
// than their faults one at a time as it is filled.
template <typename T>
void ResizeOnReadyMemory(std::vector<T>& array, size_t count, const T& value = T()) {
  if (count > array.size()) {
    array.reserve(count);
    PrepareMemory(array.data() + array.size(), (count - array.size()) * sizeof(T));
  }
  array.resize(count, value);
}
