#pragma once
// Runs a scene with no window: a fixed step of 1/60 s as fast as the CPU allows, and
// scripted pointer input fed through the scene's event system, as a finger would.

#include <cstdint>
#include <functional>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace backend {

class HeadlessRunner {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    /// Gives the scene the platform; both must outlive the runner.
    HeadlessRunner(engine::Scene& scene, HeadlessPlatform& platform);

    engine::Scene& scene() { return scene_; }
    HeadlessPlatform& platform() { return platform_; }

    /// Runs up to `n` frames; stops early when the platform was asked to quit or the
    /// frame limit is reached. Returns the frames run.
    int RunFrames(int n);
    /// Runs frames until `seconds` of game time have passed (at least one frame when
    /// seconds > 0). Returns the frames run.
    int RunSeconds(float seconds);
    /// Runs frames until `done` holds (checked before each frame), at most `maxFrames`.
    /// True when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    /// Stops every run once the scene's frame count reaches `frames` (0 = no limit).
    void SetFrameLimit(std::uint64_t frames) { frameLimit_ = frames; }
    bool frameLimitReached() const;
    /// True when runs stop: quit requested or the frame limit reached.
    bool stopped() const;

    // --- pointer input (screen pixels, bottom-left origin), taken at the next frame ------
    void PointerDown(engine::Vector2 screen, int button = 0);
    void PointerMove(engine::Vector2 screen);
    void PointerUp(engine::Vector2 screen, int button = 0);
    /// Press, one frame, release, one frame.
    void Tap(engine::Vector2 screen);
    /// Press, hold for `seconds` of game time, release, one frame.
    void Hold(engine::Vector2 screen, float seconds);
    /// Press at `from`, one frame, `steps` moves (a frame each) along the line to `to`,
    /// release at `to`, one frame.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8);

private:
    engine::Scene& scene_;
    HeadlessPlatform& platform_;
    std::uint64_t frameLimit_ = 0;
};

}  // namespace backend
