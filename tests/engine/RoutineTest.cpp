/*
 * Checks the life of coroutines on the engine's scheduler: starting a routine runs it up to its
 * first wait, and later steps of the scene resume it. The routines, and guard objects living in
 * their frames, write to a log or a counter, which shows when a routine went on and when its frame
 * was destroyed. The tests end routines in four ways: by finishing, by a stop, with their owner,
 * and with the scheduler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using engine::Routine;
using engine::Scene;
constexpr float kStep = 1.0f / 60.0f;

/// A component whose routines write what they reach into a log.
class Walker : public engine::Clonable<Walker> {
public:
    // The log is borrowed, not owned. Guards write to it while frames are being destroyed, so it
    // has to live longer than the last routine.
    explicit Walker(std::vector<std::string>* log) : log_(log) {}
    bool flag = false;
    int invoked = 0;

    Routine Steps() {
        log_->push_back("first");
        co_await engine::WaitFrame{};
        log_->push_back("second");
        co_await engine::WaitSeconds{0.5f};
        log_->push_back("after half a second");
        // The lambda holds `this` and is asked again later, so the flag is read at each check and
        // not once at the start of the wait.
        co_await engine::WaitUntil{[this] { return flag; }};
        log_->push_back("flag seen");
        // Waits for the whole nested routine; "inner done" can only follow once Inner has run to
        // its end.
        co_await Inner();
        log_->push_back("inner done");
    }
    Routine Inner() {
        log_->push_back("inner first");
        co_await engine::WaitFrame{};
        log_->push_back("inner second");
    }
    Routine Guarded() {
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("cleaned up"); }
        } guard{log_};
        // Never finishes by itself. "cleaned up" can therefore appear only when the frame is
        // destroyed from outside.
        while (true) {
            co_await engine::WaitFrame{};
        }
    }
    Routine Instant() {
        log_->push_back("instant");
        // Ends without ever waiting, so nothing is left to schedule.
        co_return;
    }
    void Ping() { ++invoked; }
    /// Stops every routine of its owner in its first step, then would go on.
    Routine StopsAllFirst() {
        StopAllCoroutines();
        // The routine is still running when it asks for the stop, so it cannot be destroyed on the
        // spot. This wait is where control returns and the stop has to take effect.
        co_await engine::WaitFrame{};
        log_->push_back("ran on after stopping all");
    }
    /// When its frame goes, its cleanup stops the routine `stopOnCleanup`.
    Routine StopsAnotherOnCleanup() {
        struct Guard {
            Walker* self;
            // Reads the id when the frame is destroyed, not when the routine starts, so a test may
            // set `stopOnCleanup` afterwards.
            ~Guard() { self->StopCoroutine(self->stopOnCleanup); }
        } guard{this};
        while (true) {
            co_await engine::WaitFrame{};
        }
    }
    engine::RoutineId stopOnCleanup = 0;

private:
    std::vector<std::string>* log_;
};

TEST(Routine, FirstStepRunsInsideStartAndWaitsFollowTheFixedClock) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    auto& w = scene.CreateObject("W").AddComponent<Walker>(&log);
    const auto id = w.StartCoroutine(w.Steps());
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(scene.scheduler().IsRunning(id));

    // Ends the WaitFrame and begins the wait of half a second, whose 30 frames are counted from
    // the next step on.
    scene.Step(kStep);
    EXPECT_EQ(log.back(), "second");
    // Half a second at 1/60 s is 30 frames: not on frame 29, on frame 30.
    for (int i = 0; i < 29; ++i) {
        scene.Step(kStep);
    }
    EXPECT_EQ(log.back(), "second");
    scene.Step(kStep);
    EXPECT_EQ(log.back(), "after half a second");

    // The flag is still false, so the routine must stay where it is however many steps pass.
    scene.Step(kStep);
    scene.Step(kStep);
    EXPECT_EQ(log.back(), "after half a second");
    w.flag = true;
    scene.Step(kStep);
    // The flag is seen, the nested routine starts at once in the same frame.
    EXPECT_EQ(log.back(), "inner first");
    // Inner finishes and the outer routine goes on within the same step: both entries appear
    // without a frame between them.
    scene.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "after half a second", "flag seen",
                                             "inner first", "inner second", "inner done"}));
    EXPECT_FALSE(scene.scheduler().IsRunning(id));
}

TEST(Routine, EndsWithItsOwnerAndRunsItsCleanup) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    engine::GameObject& go = scene.CreateObject("W");
    auto& w = go.AddComponent<Walker>(&log);
    w.StartCoroutine(w.Guarded());
    scene.Step(kStep);
    EXPECT_EQ(scene.scheduler().runningCount(), 1u);
    scene.Destroy(go);
    // Destroy only marks the object. The routine's frame goes when this step removes its owner.
    scene.Step(kStep);
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"cleaned up"}));
}

TEST(Routine, StopAndInstantRoutines) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    auto& w = scene.CreateObject("W").AddComponent<Walker>(&log);
    // Id 0 stands for a routine that is no longer running once Start returns.
    EXPECT_EQ(w.StartCoroutine(w.Instant()), 0u) << "ended within its first step";
    const auto id = w.StartCoroutine(w.Guarded());
    // Stopped before any step of the scene: the first part has run inside Start, so the guard
    // exists and must clean up.
    w.StopCoroutine(id);
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "cleaned up"}));
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST(Routine, StoppingAllInTheFirstStepStopsTheRoutineItself) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    auto& w = scene.CreateObject("W").AddComponent<Walker>(&log);
    // The stop counts although the routine has no id yet that the caller could know. The steps
    // below make sure it is not resumed later.
    EXPECT_EQ(w.StartCoroutine(w.StopsAllFirst()), 0u);
    for (int i = 0; i < 3; ++i) {
        scene.Step(kStep);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST(Routine, CleanupThatStopsAnotherRoutineWhileAllAreStopped) {
    for (const bool fromOwnerDestroy : {false, true}) {
        SCOPED_TRACE(fromOwnerDestroy ? "owner destroyed" : "stop all");
        std::vector<std::string> log;  // outlives the scene, whose objects write to it
        Scene scene;
        engine::GameObject& go = scene.CreateObject("W");
        auto& w = go.AddComponent<Walker>(&log);
        w.StartCoroutine(w.StopsAnotherOnCleanup());
        // Assigned after the first routine has started; that routine's guard reads it only at
        // cleanup. The routine named here is then stopped from within the walk that is stopping
        // all of them.
        w.stopOnCleanup = w.StartCoroutine(w.Guarded());
        w.StartCoroutine(w.Guarded());
        scene.Step(kStep);
        ASSERT_EQ(scene.scheduler().runningCount(), 3u);
        if (fromOwnerDestroy) {
            scene.DestroyImmediate(go);
        } else {
            w.StopAllCoroutines();
        }
        EXPECT_EQ(scene.scheduler().runningCount(), 0u);
        // Two entries for the two Guarded routines: the one stopped from both sides must be
        // cleaned up once, not twice. The first routine writes none.
        EXPECT_EQ(log, (std::vector<std::string>{"cleaned up", "cleaned up"}));
    }
}

/// Counts its end; its cleanup stops the routine `other` names by then.
Routine StopsOtherOnCleanup(engine::Scheduler& scheduler, const engine::RoutineId& other,
                            int& cleanups) {
    // The guard keeps references only, so the scheduler, the id and the counter have to outlive
    // the routine's frame. The test below declares its id and counter before the scheduler for
    // this reason.
    struct Guard {
        engine::Scheduler& scheduler;
        const engine::RoutineId& other;
        int& cleanups;
        ~Guard() {
            ++cleanups;
            scheduler.Stop(other);
        }
    } guard{scheduler, other, cleanups};
    while (true) {
        co_await engine::WaitFrame{};
    }
}

TEST(Routine, SchedulerGoingAwayEndsEveryRoutineOnce) {
    engine::Clock clock;
    int cleanups = 0;
    engine::RoutineId second = 0;
    // 0 names no routine, so stopping it has to do nothing.
    const engine::RoutineId none = 0;
    const engine::InstanceId owner{1, 1};
    auto scheduler = std::make_unique<engine::Scheduler>(clock);
    scheduler->Start(owner, StopsOtherOnCleanup(*scheduler, second, cleanups));
    // The first routine holds a reference to `second` and was started while it was still 0. By
    // cleanup it sees the id assigned here.
    second = scheduler->Start(owner, StopsOtherOnCleanup(*scheduler, none, cleanups));
    scheduler->Start(owner, StopsOtherOnCleanup(*scheduler, none, cleanups));
    ASSERT_EQ(scheduler->runningCount(), 3u);
    // The guards call Stop on the scheduler while it is being destroyed. A list changed in the
    // middle of that walk could end a routine twice or skip one, and the count would not be 3.
    scheduler.reset();
    EXPECT_EQ(cleanups, 3);
}

TEST(Routine, DelayedCallRunsOnceAfterItsDelayAndCanBeCancelled) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it
    Scene scene;
    auto& w = scene.CreateObject("W").AddComponent<Walker>(&log);
    // 0.3 s at 1/60 s a step is 18 steps, so after 17 the call must still be pending.
    w.Invoke(&Walker::Ping, 0.3f);
    EXPECT_TRUE(w.IsInvoking(&Walker::Ping));
    for (int i = 0; i < 17; ++i) {
        scene.Step(kStep);
    }
    EXPECT_EQ(w.invoked, 0);
    scene.Step(kStep);  // frame 18 = 0.3 s
    EXPECT_EQ(w.invoked, 1);
    EXPECT_FALSE(w.IsInvoking(&Walker::Ping));

    w.Invoke(&Walker::Ping, 0.1f);
    w.CancelInvoke(&Walker::Ping);
    // The cancelled delay of 0.1 s would have been over after 6 steps; 20 are well past it.
    for (int i = 0; i < 20; ++i) {
        scene.Step(kStep);
    }
    EXPECT_EQ(w.invoked, 1);
}

}  // namespace
