#pragma once
#include <array>
#include <cstring>

namespace engine {

// The identity of a member function, to find what was registered with it again.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <typename M>
MethodKey KeyOfMethod(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

}  // namespace engine
