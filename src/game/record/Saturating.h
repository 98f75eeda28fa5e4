#pragma once
// Whole-number arithmetic of the game's statistics and stacks: a result past the int range
// stays at its end instead of overflowing, so no sum, payment or product is undefined.

#include <limits>

namespace game {

constexpr int SaturatingAdd(int a, int b) {
    int result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return result;
}

constexpr int SaturatingSub(int a, int b) {
    int result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return result;
}

constexpr int SaturatingMul(int a, int b) {
    int result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int>::min()
                                  : std::numeric_limits<int>::max();
    }
    return result;
}

}  // namespace game
