#include "engine/ObjectPool.h"

#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;  // every block keeps the alignment new gives
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free[kClasses] = {};
    char* cursor = nullptr;  // the unused rest of the newest chunk
    std::size_t left = 0;
    std::vector<char*> chunks;  // kept for the life of the program
};

Pool& ThePool() {
    // Never freed: objects may still be freed from static destructors at exit.
    static Pool* pool = new Pool();
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    const std::size_t cls = ClassOf(size);
    if (FreeBlock* b = pool.free[cls]) {
        pool.free[cls] = b->next;
        return b;
    }
    const std::size_t bytes = (cls + 1) * kGrain;
    if (pool.left < bytes) {
        pool.cursor = static_cast<char*>(::operator new(kChunk));
        pool.chunks.push_back(pool.cursor);
        pool.left = kChunk;
    }
    void* p = pool.cursor;
    pool.cursor += bytes;
    pool.left -= bytes;
    return p;
}

void ObjectPool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size > kLargest) {
        ::operator delete(p);
        return;
    }
    Pool& pool = ThePool();
    const std::size_t cls = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = pool.free[cls];
    pool.free[cls] = b;
}

}  // namespace engine
