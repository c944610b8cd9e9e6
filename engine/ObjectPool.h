#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Memory for engine objects and their handles: blocks of a few sizes carved from large chunks and
// kept on free lists, so that building and tearing down thousands of objects neither walks the heap
// nor scatters one object's parts across it. Objects are made and freed on the game's thread only.
// Under AddressSanitizer every block comes from the heap, so a use after free is still caught.
class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;

    // For std::allocate_shared, so that a handle and its count share one pooled block.
    template <typename T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <typename U>
        Allocator(const Allocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>&) const {
            return true;
        }
    };
};

}  // namespace engine
