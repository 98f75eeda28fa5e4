/*
 * Steps a scene at a fixed rate without a window and plays pointer gestures into it. Frames go
 * through RunFrames, so a quit request or the frame limit stops the timed runs, the conditional
 * runs and the gestures alike. Gestures queue an event and then run a frame for the scene to take
 * it.
 */
#include "backend/headless/HeadlessRunner.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace backend {

HeadlessRunner::HeadlessRunner(engine::Scene& scene, HeadlessPlatform& platform)
    : scene_(scene), platform_(platform) {
    scene_.SetPlatform(&platform_);
}

bool HeadlessRunner::frameLimitReached() const {
    // Compares the scene's total count, not the frames since the limit was set: a limit of 60 on a
    // scene already at frame 100 stops at once.
    return frameLimit_ != 0 && scene_.frameCount() >= frameLimit_;
}

bool HeadlessRunner::stopped() const {
    return platform_.quitRequested() || frameLimitReached();
}

int HeadlessRunner::RunFrames(int n) {
    int run = 0;
    while (run < n && !stopped()) {
        scene_.Step(kStep);
        ++run;
    }
    return run;
}

int HeadlessRunner::RunSeconds(float seconds) {
    if (seconds <= 0.0f) {
        return 0;
    }
    // Game time is a double sum of float steps: compare against the target time with a
    // little slack so that 1 s is 60 frames, not 61.
    const double target = scene_.time() + static_cast<double>(seconds);
    const double slack = static_cast<double>(kStep) * 1e-3;
    int run = 0;
    do {
        // Once runs are stopped game time stands still, so without this exit the loop would never
        // end.
        if (RunFrames(1) == 0) {
            break;
        }
        ++run;
    } while (scene_.time() + slack < target);
    return run;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        if (RunFrames(1) == 0) {
            break;
        }
    }
    // Asked once more, so a condition met by the very last frame still counts.
    return done();
}

void HeadlessRunner::PointerDown(engine::Vector2 screen, int button) {
    scene_.Service<engine::EventSystem>().QueuePointerDown(screen, button);
}

void HeadlessRunner::PointerMove(engine::Vector2 screen) {
    scene_.Service<engine::EventSystem>().QueuePointerMove(screen);
}

void HeadlessRunner::PointerUp(engine::Vector2 screen, int button) {
    scene_.Service<engine::EventSystem>().QueuePointerUp(screen, button);
}

void HeadlessRunner::Tap(engine::Vector2 screen) {
    PointerDown(screen);
    RunFrames(1);
    PointerUp(screen);
    RunFrames(1);
}

void HeadlessRunner::Hold(engine::Vector2 screen, float seconds) {
    PointerDown(screen);
    RunFrames(1);
    // The press frame counts towards the hold.
    RunSeconds(seconds - kStep);
    PointerUp(screen);
    RunFrames(1);
}

void HeadlessRunner::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    steps = std::max(1, steps);
    PointerDown(from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the last move reaches the end point before
        // the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
        RunFrames(1);
    }
    PointerUp(to);
    RunFrames(1);
}

}  // namespace backend
