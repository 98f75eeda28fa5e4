/*
 * Checks when sprites are reported as entering or leaving the main camera's view. Handlers on the
 * sprites' objects write to one shared log; each test moves a sprite or the camera, steps a frame
 * and takes the log, so both the calls and their order are compared. The SpriteRegistry count
 * shows which renderers are still listed for the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/world/SpriteRegistry.h"
#include "engine/world/VirtualCamera.h"
#include "engine/world/VisibilityHandler.h"

namespace {

using engine::SpriteRenderer;

/// Writes "visible" / "invisible" to a shared log.
class VisibilityLog : public engine::Clonable<VisibilityLog>, public engine::IVisibilityHandler {
public:
    explicit VisibilityLog(std::vector<std::string>* log) : log_(log) {}
    void OnBecameVisible() override { log_->push_back(gameObject().name() + " visible"); }
    void OnBecameInvisible() override { log_->push_back(gameObject().name() + " invisible"); }

private:
    std::vector<std::string>* log_;
};

/// Switches its sprite's drawing off out of view and on in view.
class HideOffScreen : public engine::Clonable<HideOffScreen>, public engine::IVisibilityHandler {
public:
    void OnBecameVisible() override {
        gameObject().GetComponent<SpriteRenderer>()->SetEnabled(true);
    }
    // This disables the renderer, not the object. The renderer must stay in the check while
    // disabled, or OnBecameVisible would never come to switch it on again.
    void OnBecameInvisible() override {
        gameObject().GetComponent<SpriteRenderer>()->SetEnabled(false);
    }
};

class VisibilityTest : public worldtest::WorldScene {
protected:
    // The view spans y in [-5, 5] and x in about [-2.8, 2.8].
    SpriteRenderer& Watched(const std::string& name, engine::Vector3 at) {
        SpriteRenderer& r = SpriteAt(name, at);
        r.gameObject().AddComponent<VisibilityLog>(&log);
        return r;
    }
    void Frame() { scene.Step(1.0f / 60.0f); }
    // Swapping empties the shared log, so each check sees only the calls made since the last one.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    using Log = std::vector<std::string>;
    Log log;
};

TEST_F(VisibilityTest, FirstCheckReportsOnlyWhatIsInView) {
    Watched("In", {0.0f, 0.0f, 0.0f});
    Watched("Out", {0.0f, 20.0f, 0.0f});
    Watched("Edge", {0.0f, 5.4f, 0.0f});  // half a unit tall: its lower edge is in view
    Frame();
    // Out starts outside the view and gets no "invisible" call, since it was never visible. Edge's
    // centre at 5.4 is above the view's top at 5, so the check must go by the sprite's extent.
    EXPECT_EQ(TakeLog(), (Log{"In visible", "Edge visible"}));
    Frame();
    EXPECT_TRUE(TakeLog().empty());  // no change, no call
}

TEST_F(VisibilityTest, EnteringAndLeavingTheViewAsTheCameraMoves) {
    Watched("Card", {0.0f, 20.0f, 0.0f});
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    // The view now spans y 13 to 23, which takes in the card at 20.
    cameraObject->transform().SetPosition({0.0f, 18.0f, -10.0f});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Card visible"}));
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Card invisible"}));
}

TEST_F(VisibilityTest, CheckedAfterTheVirtualCameraMovedTheMainCamera) {
    SpriteRenderer& card = Watched("Card", {0.0f, 40.0f, 0.0f});
    auto& follow = scene.CreateObject("Follow").AddComponent<engine::VirtualCamera>();
    follow.follow = &card.gameObject();
    // One frame must be enough: if the check ran before the virtual camera moved the main one, the
    // card at y 40 would still be out of view and the log empty.
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Card visible"}));
}

TEST_F(VisibilityTest, HandlerThatHidesItsSpriteSeesItComeBack) {
    SpriteRenderer& r = Watched("Card", {0.0f, 0.0f, 0.0f});
    r.gameObject().AddComponent<HideOffScreen>();
    Frame();
    r.transform().SetPosition({0.0f, 30.0f, 0.0f});
    Frame();
    EXPECT_FALSE(r.enabled());
    r.transform().SetPosition({1.0f, 1.0f, 0.0f});
    Frame();
    EXPECT_TRUE(r.enabled());
    // Disabling the renderer inside the callback adds no second "invisible" entry.
    EXPECT_EQ(TakeLog(), (Log{"Card visible", "Card invisible", "Card visible"}));
}

TEST_F(VisibilityTest, InactiveObjectsAreNotListedAndStartAfreshWhenBack) {
    engine::GameObject& row = Object("Row", {0.0f, 0.0f, 0.0f});
    SpriteRenderer& card = SpriteAt("Card", {0.0f, 0.0f, 0.0f}, &row);
    card.gameObject().AddComponent<VisibilityLog>(&log);
    auto& registry = scene.Service<engine::SpriteRegistry>();
    Frame();
    EXPECT_EQ(registry.count(), 1u);
    row.SetActive(false);
    // The renderer leaves the list at once, without waiting for a frame.
    EXPECT_EQ(registry.count(), 0u);
    Frame();
    row.SetActive(true);
    Frame();
    // Going inactive is not reported as "invisible", yet the return counts as a first check and
    // gives a second "visible".
    EXPECT_EQ(TakeLog(), (Log{"Card visible", "Card visible"}));

    // Switched off, it stays listed until its object goes inactive.
    card.SetEnabled(false);
    Frame();
    EXPECT_EQ(registry.count(), 1u);
    row.SetActive(false);
    Frame();
    EXPECT_EQ(registry.count(), 0u);
    scene.DestroyImmediate(row);
    Frame();
    EXPECT_EQ(registry.count(), 0u);
}

TEST_F(VisibilityTest, DisabledHandlersAreNotToldAndDestroyedRenderersLeave) {
    SpriteRenderer& a = Watched("A", {0.0f, 0.0f, 0.0f});
    SpriteRenderer& b = Watched("B", {0.0f, 1.0f, 0.0f});
    a.gameObject().GetComponent<VisibilityLog>()->SetEnabled(false);
    scene.Destroy(b.gameObject());
    Frame();  // checked before the end-of-frame destroy
    EXPECT_EQ(TakeLog(), (Log{"B visible"}));
    // The one left is A: disabling its handler stops the calls but keeps its renderer listed.
    EXPECT_EQ(scene.Service<engine::SpriteRegistry>().count(), 1u);
}

}  // namespace
