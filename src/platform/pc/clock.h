// Time and the random source.
#pragma once

#include <cstdint>

void Delay(uint32_t ms);  // lets ms milliseconds pass
uint32_t ClockTicks();    // milliseconds since the start of the program
// Seeds the random source from the clock (the same in every headless run).
void Randomize();
void RandomSeed(uint64_t seed);
// An integer drawn uniformly from 0 to n - 1; 0 when n < 1.
int Random(int n);
