// Unsigned integers of any size, just the few operations that exact decimal conversion of the
// 6-byte real needs. Limbs are 32 bits, least significant first, with no leading zero limbs.
#pragma once

#include <cstdint>
#include <vector>

struct Natural {
  std::vector<uint32_t> Limbs;  // empty: the value 0
};

Natural NaturalFrom(uint64_t value);
bool NaturalIsZero(const Natural& n);
int NaturalBitLength(const Natural& n);
int NaturalCompare(const Natural& a, const Natural& b);            // -1, 0 or 1
void NaturalMulAdd(Natural& n, uint32_t factor, uint32_t addend);  // n := n * factor + addend
uint32_t NaturalDivSmall(Natural& n, uint32_t divisor);  // n := n div divisor; the remainder
void NaturalShiftLeft(Natural& n, int bits);
void NaturalShiftRight(Natural& n, int bits);        // bits shifted out are dropped
void NaturalAdd(Natural& a, const Natural& b);       // a := a + b
void NaturalSubtract(Natural& a, const Natural& b);  // a := a - b, requires a >= b
