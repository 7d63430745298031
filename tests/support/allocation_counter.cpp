/*
 * Replaces the global `new` to count calls per thread; array `new` counts too, as its default form
 * calls this one.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t lumora::AllocationCount() { return allocations; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would look like a failure.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
