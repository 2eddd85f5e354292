#pragma once
// Counts heap allocations made while counting is switched on. The replacement global operator new
// lives in the one benchmark program that includes this header with COUNTING_ALLOCATOR_DEFINE set.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationCount{0};

// Counts the allocations of one scope, on top of any already counted.
class AllocationScope {
public:
    AllocationScope() : before_(allocationCount.load(std::memory_order_relaxed)) {
        countingAllocations.store(true, std::memory_order_relaxed);
    }
    ~AllocationScope() { countingAllocations.store(false, std::memory_order_relaxed); }
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    long count() const { return allocationCount.load(std::memory_order_relaxed) - before_; }

private:
    long before_;
};

inline void NoteAllocation() {
    if (countingAllocations.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace bench

#ifdef COUNTING_ALLOCATOR_DEFINE
// The array and nothrow forms of the standard library call these, so four replacements cover all.
void* operator new(std::size_t size) {
    bench::NoteAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    bench::NoteAllocation();
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = ((size ? size : 1) + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#endif
