#pragma once
// The blocks that tween cases (and their shared counts) live in. A case made and dropped every frame
// takes a block freed by an earlier one, so a steady game allocates nothing for its tweens. Blocks are
// grouped by size; a freed block stays in the pool for the next case of its size. Main thread only, as
// the scheduler is.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Kestrune {

class TweenCasePool {
public:
    static constexpr std::size_t kGranule = 16;
    // Larger blocks come from the heap: no case the engine builds is near this size.
    static constexpr std::size_t kLargest = 1024;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks taken and not given back, for tests.
    static std::size_t BlocksInUse();
};

// Hands the pool's blocks to std::allocate_shared, which puts the case and its counts in one block.
template <class T>
class TweenCaseAllocator {
public:
    using value_type = T;
    TweenCaseAllocator() = default;
    template <class U>
    TweenCaseAllocator(const TweenCaseAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= TweenCasePool::kGranule, "the pool's blocks are 16-byte aligned");
        return static_cast<T*>(TweenCasePool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { TweenCasePool::Free(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const TweenCaseAllocator<U>&) const noexcept {
        return true;
    }
};

// Makes a case in the pool; the handle behaves as one from std::make_shared.
template <class T, class... Args>
std::shared_ptr<T> MakeTweenCase(Args&&... args) {
    return std::allocate_shared<T>(TweenCaseAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace Kestrune
