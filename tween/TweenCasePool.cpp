#include "tween/TweenCasePool.h"

#include <cstdlib>

namespace Kestrune {
namespace {

// The address sanitizer finds a case used after its release only in memory it hands out itself, so
// under it every block is a heap block of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClasses = TweenCasePool::kLargest / TweenCasePool::kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Only trivially destructible members: the pool is never torn down, since handles held by other
// statics may give their blocks back after every destructor of this file has run. Chunks stay
// reachable through `chunks`, so leak checkers see them as held.
struct PoolState {
    FreeBlock* freeLists[kClasses];
    char* bump[kClasses];
    char* bumpEnd[kClasses];
    void* chunks;  // Each chunk's first word points to the chunk made before it
    std::size_t inUse;
};

PoolState pool{};

std::size_t ClassOf(std::size_t size) {
    return (size + TweenCasePool::kGranule - 1) / TweenCasePool::kGranule - 1;
}

void* Carve(std::size_t cls) {
    const std::size_t blockSize = (cls + 1) * TweenCasePool::kGranule;
    if (!pool.bump[cls] || blockSize > static_cast<std::size_t>(pool.bumpEnd[cls] - pool.bump[cls])) {
        // The header keeps the blocks 16-byte aligned.
        constexpr std::size_t header = TweenCasePool::kGranule;
        char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
        if (!chunk) throw std::bad_alloc();
        *reinterpret_cast<void**>(chunk) = pool.chunks;
        pool.chunks = chunk;
        pool.bump[cls] = chunk + header;
        pool.bumpEnd[cls] = chunk + kChunkBytes;
    }
    void* block = pool.bump[cls];
    pool.bump[cls] += blockSize;
    return block;
}

}  // namespace

void* TweenCasePool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    pool.inUse += 1;
    if (FreeBlock* block = pool.freeLists[cls]) {
        pool.freeLists[cls] = block->next;
        return block;
    }
    return Carve(cls);
}

void TweenCasePool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t cls = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freeLists[cls];
    pool.freeLists[cls] = freed;
    pool.inUse -= 1;
}

std::size_t TweenCasePool::BlocksInUse() {
    return pool.inUse;
}

}  // namespace Kestrune
