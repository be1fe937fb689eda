#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace vyx {

/// How often this thread has called `new`. Including this header is what makes a program count.
inline std::size_t& allocationCount() {
  thread_local std::size_t count = 0;
  return count;
}

}  // namespace vyx

// Weak, so that several files of one program may include them.
// NOLINTBEGIN(misc-definitions-in-headers)
[[gnu::weak]] void* operator new(std::size_t size) {
  ++vyx::allocationCount();
  void* memory = std::malloc(size > 0 ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}

[[gnu::weak]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::weak]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

// The other plain forms come here too: a library that allocates with one of them and frees with another (as the
// software renderer does) must meet one allocator.
[[gnu::weak]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++vyx::allocationCount();
  return std::malloc(size > 0 ? size : 1);
}

[[gnu::weak]] void* operator new[](std::size_t size) {
  return operator new(size);
}

[[gnu::weak]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}

[[gnu::weak]] void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}

[[gnu::weak]] void operator delete[](void* memory) noexcept {
  std::free(memory);
}

[[gnu::weak]] void operator delete[](void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

[[gnu::weak]] void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
// NOLINTEND(misc-definitions-in-headers)
