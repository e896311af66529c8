/*
 * Passes time requests to the current display and keeps one process-wide random state.
 */
#include "platform/pc/clock.h"

#include "platform/pc/display.h"

namespace {

uint64_t RandomState = 0x2545F4914F6CDD1DULL;

// splitmix64: small, fast, and the same sequence on every machine.
uint64_t NextRandom() {
  uint64_t z = (RandomState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void Delay(uint32_t ms) {
  CurrentDisplay().Wait(ms);
}

uint32_t ClockTicks() {
  return CurrentDisplay().Ticks();
}

void Randomize() {
  RandomSeed(ClockTicks());
}

void RandomSeed(uint64_t seed) {
  // Seed 0 gives the starting state again, so it repeats the sequence of an unseeded run.
  RandomState = seed ^ 0x2545F4914F6CDD1DULL;
}

int Random(int n) {
  if (n < 1) {
    return 0;
  }
  // Scales the top 32 bits to below n: 0x80000000 with n = 6 gives 3.
  return static_cast<int>(((NextRandom() >> 32) * static_cast<uint64_t>(n)) >> 32);
}
