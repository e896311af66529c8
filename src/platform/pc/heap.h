// The heap guard: every buffer for a saved screen area comes from here. A request it cannot
// meet ends the process with exit status 203, the run-time heap-overflow error.
#pragma once

#include <cstdint>

uint8_t* GetMem(uint32_t size);
void FreeMem(uint8_t* block, uint32_t size);

// How many bytes may be held at once (default 64 MiB; tests lower it).
void SetHeapLimit(uint64_t bytes);
uint64_t HeapInUse();

// Releases every block still held, for a host that runs the program again in its own process
// after it ended through Halt with buffers taken.
void FreeAllMem();
