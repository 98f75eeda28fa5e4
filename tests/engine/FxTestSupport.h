#pragma once
// A scene with one card object carrying an effect player, stepped at a fixed 1/60 s.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"

namespace engine {

inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace engine

namespace fxtest {

constexpr float kFrame = 1.0f / 60.0f;

class FxTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::GameObject& card = scene.CreateObject("Card");
    engine::EffectPlayer& player = card.AddComponent<engine::EffectPlayer>();

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(kFrame);
        }
    }
    /// Steps until the player is idle: the frames that took, or -1 when it still plays
    /// after `limit` frames.
    int FramesUntilIdle(int limit = 600) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (!player.enabled()) {
                return frame;
            }
            scene.Step(kFrame);
        }
        return -1;
    }
    engine::Vector3 position() const { return card.transform().localPosition(); }
};

}  // namespace fxtest
