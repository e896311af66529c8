// Arrays of numbers whose elements made without a value are left unset, as a plain array's are.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// An allocator whose elements made without a value are left unset, as a plain array's are: a
// large array is then first written side by side on many threads, each taking its own part's
// pages from the system, rather than all on the calling thread as it is sized.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Values>
  void construct(U* at, Values&&... values) {
    ::new (static_cast<void*>(at)) U(std::forward<Values>(values)...);
  }
};

using UnsetVector = std::vector<uint32_t, UnsetAllocator<uint32_t>>;
