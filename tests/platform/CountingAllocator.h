#pragma once
// Counts every allocation made through the global operator new of the test binary that
// includes this header, so a test can prove a stretch of frames made none. Replacing the
// global operators is the only way to see allocations made deep inside the engine; it
// changes nothing else. Include it in ONE file of a test binary: it defines the operators.
//
//   long long before = CountingAllocator::count;  ... frames ...
//   EXPECT_EQ(CountingAllocator::count - before, 0);
//
// Under AddressSanitizer the runtime owns the allocation operators (and shared libraries
// may reach its own), so there nothing is counted and `CountingAllocator::counts` is
// false: such tests skip.
#include <cstdlib>
#include <new>

namespace CountingAllocator {
inline long long count = 0;
#if defined(VELKARN_ADDRESS_SANITIZER)
inline constexpr bool counts = false;
#else
inline constexpr bool counts = true;
#endif
}  // namespace CountingAllocator

#if !defined(VELKARN_ADDRESS_SANITIZER)
// GCC takes the malloc/free pair inside replacement operators for a mismatch once it
// inlines them; the pair is exactly what the replaced operators promise.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++CountingAllocator::count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
