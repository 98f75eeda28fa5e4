/*
 * Drives a user interface scene through simulated pointer input and fixed time steps, with no real
 * window. The fixture joins a 540 by 960 scene and its platform to a runner; each test builds
 * panels, lets the runner press, hold, drag or simply step, then checks positions, clicks and the
 * scene's frame count. Gestures advance the scene themselves, so frame counts are part of what is
 * checked.
 */
#include "backend/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::At;

/// Follows the pointer while dragged, as an interface card does.
class Draggable final : public engine::Clonable<Draggable>, public engine::IDragHandler {
public:
    // Keeps no grab offset: the card jumps to the pointer. Its object must have a RectTransform.
    void OnDrag(engine::PointerEventData& e) override {
        gameObject().GetComponent<engine::RectTransform>()->SetScreenPosition(e.position);
    }
};

class Runner : public uitest::UiScene {
protected:
    // The base class is constructed first, so the scene and platform exist when the runner
    // receives them.
    Runner() : UiScene({540, 960}), runner(scene, platform) {}
    backend::HeadlessRunner runner;
};

TEST_F(Runner, ATapOnAButtonsScreenCentreClicksItOnce) {
    GameObject& o = Panel("Start", nullptr, At(400, 800, 200, 100));
    int clicks = 0;
    o.AddComponent<engine::Button>().onClick.Subscribe(engine::Notification::Key{this, {}},
                                                       [&] { ++clicks; });
    const engine::Rect r = ScreenRectOf(o);
    // Screen units are half the layout units here: 400, 800, 200, 100 become 200, 400, 100, 50.
    EXPECT_EQ(r, (engine::Rect{200, 400, 100, 50}));
    runner.Tap(r.center());
    EXPECT_EQ(clicks, 1);
    // A tap costs two frames, one for the press and one for the release.
    EXPECT_EQ(scene.frameCount(), 2u);
    runner.Tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Runner, HoldKeepsThePointerDownForTheGivenTime) {
    auto& events = scene.Service<engine::EventSystem>();
    int heldFrames = 0;
    runner.PointerDown({5, 5});
    // The frame must run before the button is read. The release sent at count 30 takes effect in
    // the next frame, which ends the loop; 1000 only guards against a button that never comes up.
    while (runner.RunFrames(1) == 1 && events.GetButton("Fire1") && heldFrames < 1000) {
        ++heldFrames;
        if (heldFrames == 30) {
            runner.PointerUp({5, 5});
        }
    }
    EXPECT_EQ(heldFrames, 30);

    const auto before = scene.frameCount();
    runner.Hold({5, 5}, 0.5f);
    EXPECT_EQ(scene.frameCount() - before, 31u);  // 30 frames held, one to release
    EXPECT_FALSE(events.GetButton("Fire1"));
}

TEST_F(Runner, DragCarriesACardToTheReleasePoint) {
    GameObject& card = Panel("Card", nullptr, At(100, 100, 100, 150));
    card.AddComponent<Draggable>();
    runner.Drag(ScreenRectOf(card).center(), {400, 700});
    EXPECT_EQ(ScreenRectOf(card).center(), (Vector2{400, 700}));
}

TEST_F(Runner, RunsFixedStepsAndStopsAtTheLimitOrOnQuit) {
    EXPECT_EQ(runner.RunSeconds(1.0f), 60);
    EXPECT_NEAR(scene.time(), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(scene.deltaTime(), 1.0f / 60);
    runner.SetFrameLimit(100);
    // The limit applies to the scene's total frame count: 60 have already run, so 40 remain.
    EXPECT_EQ(runner.RunFrames(500), 40);
    EXPECT_TRUE(runner.frameLimitReached());
    EXPECT_EQ(runner.RunFrames(1), 0);
    // Zero removes the limit.
    runner.SetFrameLimit(0);
    int seen = 0;
    EXPECT_TRUE(runner.RunUntil([&] { return ++seen == 5; }, 10));
    // The condition is tested before each frame, so the fifth test succeeds after four frames: 100
    // + 4.
    EXPECT_EQ(scene.frameCount(), 104u);
    platform.Quit();
    EXPECT_EQ(runner.RunFrames(10), 0);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 10));
}

}  // namespace
