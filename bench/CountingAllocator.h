#pragma once
// Counts every allocation of the process, so that a benchmark can report how many its loop made.
// Include in exactly one source of a benchmark program: it replaces the global operator new.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<size_t> gAllocations{0};
inline std::atomic<size_t> gAllocatedBytes{0};
inline size_t Allocations() { return gAllocations.load(std::memory_order_relaxed); }
/// Bytes asked for, never decreased by frees.
inline size_t AllocatedBytes() { return gAllocatedBytes.load(std::memory_order_relaxed); }
}  // namespace bench

// The replacements pair malloc with free themselves; GCC cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    bench::gAllocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
