#pragma once
// Game time: advanced once per frame, so every reader in a frame sees the same value.

#include <cstdint>

namespace engine {

struct Clock {
    double time = 0.0;       ///< seconds of game time since the scene began
    float deltaTime = 0.0f;  ///< duration of the current frame
    std::uint64_t frameCount = 0;

    void Advance(float dt) {
        deltaTime = dt;
        time += static_cast<double>(dt);
        ++frameCount;
    }
};

}  // namespace engine
