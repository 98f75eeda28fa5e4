/*
 * Turns one seed into two words of state and draws integers and floats from them. Range and Value
 * share the one stream through Next, so adding, dropping or reordering draws changes later
 * results.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the two words differ and cannot both be zero.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

bool Random::SetState(const State& state) {
    if (state[0] == 0 && state[1] == 0) {
        return false;
    }
    state_[0] = state[0];
    state_[1] = state[1];
    return true;
}

std::uint64_t Random::SystemSeed() {
    std::random_device device;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32) ^ now;
}

// xorshift128+: small, fast and identical everywhere.
std::uint64_t Random::Next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range draws nothing, which leaves the stream where it was.
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting, as the span of two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace engine
