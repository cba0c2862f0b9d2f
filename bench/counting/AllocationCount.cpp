#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements pair malloc with free; GCC cannot see that new and delete are both
// ours once it inlines them, and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> allocations{0};
std::atomic<bool> watching{false};
}  // namespace

[[gnu::noinline]] void SteadyStateAllocation() {
    asm volatile("");
}

long long AllocationCount::Total() {
    return allocations.load(std::memory_order_relaxed);
}

void AllocationCount::Watch(bool on) {
    watching = on;
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watching.load(std::memory_order_relaxed)) SteadyStateAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
