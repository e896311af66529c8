/*
 * Does arithmetic on whole numbers of any size, limb by limb, passing carries between 32-bit limbs
 * through 64-bit intermediates. Given operands without leading zero limbs, the operations return
 * results without them, trimming where a value can shrink. The zero test, bit length and
 * comparison rely on this and would go wrong on an untrimmed number.
 */
#include "model/natural.h"

#include <cstddef>

namespace {

void Trim(Natural& n) {
  while (!n.Limbs.empty() && n.Limbs.back() == 0) {
    n.Limbs.pop_back();
  }
}

}  // namespace

Natural NaturalFrom(uint64_t value) {
  Natural n;
  n.Limbs = {static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)};
  Trim(n);
  return n;
}

bool NaturalIsZero(const Natural& n) {
  return n.Limbs.empty();
}

int NaturalBitLength(const Natural& n) {
  if (n.Limbs.empty()) {
    return 0;
  }
  // Limbs below the top count 32 bits each: 2^32 is held as {0, 1} and has length 32 + 1 = 33.
  int length = 32 * static_cast<int>(n.Limbs.size() - 1);
  for (uint32_t top = n.Limbs.back(); top != 0; top >>= 1) {
    ++length;
  }
  return length;
}

int NaturalCompare(const Natural& a, const Natural& b) {
  if (a.Limbs.size() != b.Limbs.size()) {
    return a.Limbs.size() < b.Limbs.size() ? -1 : 1;
  }
  for (std::size_t i = a.Limbs.size(); i-- > 0;) {
    if (a.Limbs[i] != b.Limbs[i]) {
      return a.Limbs[i] < b.Limbs[i] ? -1 : 1;
    }
  }
  return 0;
}

void NaturalMulAdd(Natural& n, uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (uint32_t& limb : n.Limbs) {
    // At most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64, so nothing overflows and the carry
    // fits one limb.
    uint64_t t = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) {
    n.Limbs.push_back(static_cast<uint32_t>(carry));
  }
  Trim(n);
}

uint32_t NaturalDivSmall(Natural& n, uint32_t divisor) {
  uint64_t remainder = 0;
  for (std::size_t i = n.Limbs.size(); i-- > 0;) {
    // The remainder is less than the divisor, so each quotient digit fits in 32 bits. The divisor
    // must not be 0.
    uint64_t t = (remainder << 32) | n.Limbs[i];
    n.Limbs[i] = static_cast<uint32_t>(t / divisor);
    remainder = t % divisor;
  }
  Trim(n);
  return static_cast<uint32_t>(remainder);
}

void NaturalShiftLeft(Natural& n, int bits) {
  if (n.Limbs.empty() || bits <= 0) {
    return;
  }
  n.Limbs.insert(n.Limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
  int rest = bits % 32;
  // Without this return the loop would shift a 32-bit limb by 32, which is undefined.
  if (rest == 0) {
    return;
  }
  uint32_t carry = 0;
  for (uint32_t& limb : n.Limbs) {
    uint32_t next = limb >> (32 - rest);
    limb = (limb << rest) | carry;
    carry = next;
  }
  if (carry != 0) {
    n.Limbs.push_back(carry);
  }
}

void NaturalShiftRight(Natural& n, int bits) {
  if (bits <= 0) {
    return;
  }
  std::size_t whole = static_cast<std::size_t>(bits / 32);
  if (whole >= n.Limbs.size()) {
    n.Limbs.clear();
    return;
  }
  n.Limbs.erase(n.Limbs.begin(), n.Limbs.begin() + static_cast<long>(whole));
  int rest = bits % 32;
  if (rest != 0) {
    for (std::size_t i = 0; i < n.Limbs.size(); ++i) {
      // Going upward, the next limb is still unshifted when its low bits are taken from it.
      uint32_t high = i + 1 < n.Limbs.size() ? n.Limbs[i + 1] << (32 - rest) : 0;
      n.Limbs[i] = (n.Limbs[i] >> rest) | high;
    }
  }
  Trim(n);
}

void NaturalAdd(Natural& a, const Natural& b) {
  if (a.Limbs.size() < b.Limbs.size()) {
    a.Limbs.resize(b.Limbs.size(), 0);
  }
  uint64_t carry = 0;
  for (std::size_t i = 0; i < a.Limbs.size(); ++i) {
    uint64_t t = uint64_t{a.Limbs[i]} + (i < b.Limbs.size() ? b.Limbs[i] : 0) + carry;
    a.Limbs[i] = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) {
    a.Limbs.push_back(static_cast<uint32_t>(carry));
  }
}

void NaturalSubtract(Natural& a, const Natural& b) {
  int64_t borrow = 0;
  for (std::size_t i = 0; i < a.Limbs.size(); ++i) {
    int64_t t = int64_t{a.Limbs[i]} - (i < b.Limbs.size() ? b.Limbs[i] : 0) - borrow;
    borrow = t < 0 ? 1 : 0;
    // A negative t gets 2^32 back: {0, 1} - {1} gives t = -1, stored as 0xFFFFFFFF with a borrow,
    // and the top limb becomes 0 for Trim to drop.
    a.Limbs[i] = static_cast<uint32_t>(t + (borrow << 32));
  }
  Trim(a);
}
