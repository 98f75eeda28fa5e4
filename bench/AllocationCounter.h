#pragma once
// Counts heap allocations made by this program, for benchmarks that must show none.

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long>& AllocationCount() {
    static std::atomic<long> count{0};
    return count;
}

inline std::atomic<long>& AllocatedBytes() {
    static std::atomic<long> bytes{0};
    return bytes;
}

/// What the allocator holds for this program's live blocks, in the block sizes it gave
/// (a little above what was asked for).
inline std::atomic<long>& LiveBytes() {
    static std::atomic<long> bytes{0};
    return bytes;
}

inline void Freed(void* p) {
    if (p != nullptr) {
        LiveBytes().fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    std::free(p);
}

}  // namespace bench

// Replaced global allocation functions: include this header in exactly one file per program.
// They pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::AllocationCount().fetch_add(1, std::memory_order_relaxed);
    bench::AllocatedBytes().fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        bench::LiveBytes().fetch_add(static_cast<long>(malloc_usable_size(p)),
                                     std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    bench::Freed(p);
}
void operator delete[](void* p) noexcept {
    bench::Freed(p);
}
void operator delete(void* p, std::size_t) noexcept {
    bench::Freed(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    bench::Freed(p);
}
