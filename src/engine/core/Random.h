#pragma once
// Seeded uniform random numbers with the same sequence on every platform and library.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    /// A seed taken from the system, for runs that were given none.
    static std::uint64_t SystemSeed();

    /// Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    /// Uniform float in [0, 1).
    float Value();

private:
    std::uint64_t Next();
    std::uint64_t state_[2] = {0, 0};
};

}  // namespace engine
