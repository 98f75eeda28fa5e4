#pragma once
// The soak's own random numbers (splitmix64): the same sequence from a seed on every
// compiler and standard library, apart from the game's random numbers.

#include <cstdint>

namespace soak {

class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : state_(seed ^ 0x5DEECE66DULL) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    /// A whole number from 0 to n − 1; n must be above 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    /// A whole number from low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

}  // namespace soak
