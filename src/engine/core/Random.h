#pragma once
// Seeded uniform random numbers with the same sequence on every platform and library.

#include <array>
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

    /// Where the stream stands: a saved game goes on with the draws it would have made.
    using State = std::array<std::uint64_t, 2>;
    State GetState() const { return {state_[0], state_[1]}; }
    /// Continues from a state GetState gave. An all-zero state is refused (the generator
    /// would draw zeros for ever): false, and the stream is left as it was.
    bool SetState(const State& state);

private:
    std::uint64_t Next();
    std::uint64_t state_[2] = {0, 0};
};

}  // namespace engine
