#include "platform/pc/heap.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/pc/console.h"
#include "platform/pc/halt.h"

namespace {

uint64_t Limit = 64ull << 20;
uint64_t InUse = 0;
// The blocks held, so that a host can take them all back (a few at a time are held at most).
std::vector<uint8_t*> Held;

[[noreturn]] void HeapOverflow() {
  ConsoleWriteErrorLine("Runtime error 203 at GetMem.");
  Halt(203);
}

}  // namespace

uint8_t* GetMem(uint32_t size) {
  if (size > Limit - InUse) {
    HeapOverflow();
  }
  uint8_t* block = new (std::nothrow) uint8_t[size == 0 ? 1 : size];
  if (block == nullptr) {
    HeapOverflow();
  }
  InUse += size;
  Held.push_back(block);
  return block;
}

void FreeMem(uint8_t* block, uint32_t size) {
  if (block == nullptr) {
    return;
  }
  const auto held = std::find(Held.begin(), Held.end(), block);
  if (held != Held.end()) {
    Held.erase(held);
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

void FreeAllMem() {
  for (uint8_t* block : Held) {
    delete[] block;
  }
  Held.clear();
  InUse = 0;
}
