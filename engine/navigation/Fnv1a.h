#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// A 64-bit FNV-1a running hash: the fingerprint of bake inputs and the checksum of mesh files.
struct Fnv1a {
    uint64_t value = 14695981039346656037ull;

    void Add(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
};

}  // namespace engine
