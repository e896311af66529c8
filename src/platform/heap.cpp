/*
 * Hands out byte blocks while keeping a running total of their sizes, and ends the process with
 * status 203 when a request exceeds the limit or the allocation fails.
 */
#include "platform/heap.h"

#include <new>

#include "platform/console.h"
#include "platform/halt.h"

namespace {

uint64_t Limit = 64ull << 20;
uint64_t InUse = 0;

[[noreturn]] void HeapOverflow() {
  ConsoleWriteErrorLine("Runtime error 203 at GetMem.");
  Halt(203);
}

}  // namespace

uint8_t* GetMem(uint32_t size) {
  // The subtraction cannot wrap, as Limit is kept at or above InUse.
  if (size > Limit - InUse) {
    HeapOverflow();
  }
  uint8_t* block = new (std::nothrow) uint8_t[size == 0 ? 1 : size];
  if (block == nullptr) {
    HeapOverflow();
  }
  InUse += size;
  return block;
}

void FreeMem(uint8_t* block, uint32_t size) {
  if (block == nullptr) {
    return;
  }
  delete[] block;
  InUse -= (size <= InUse) ? size : InUse;
}

void SetHeapLimit(uint64_t bytes) {
  Limit = bytes < InUse ? InUse : bytes;
}

uint64_t HeapInUse() {
  return InUse;
}
