#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

// Sums on values that come from outside (the key-value store, save files): done in 64 bits and
// held to the int range, so a huge stored value stays huge instead of wrapping round.
inline int ClampedSum(int64_t a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX));
}
