#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using uitest::At;

/// A 400×400 viewport at (100, 100) with a 400×1000 content list hanging from its top.
class ScrollView : public uitest::UiScene {
protected:
    ScrollView() {
        GameObject& view = Panel("Scroll", nullptr, At(100, 100, 400, 400));
        view.AddComponent<engine::RectMask>();
        GameObject& list =
            RectObject("Content", &view, {{0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1}});
        scroll = &view.AddComponent<engine::ScrollRect>();
        content = list.GetComponent<RectTransform>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    void Frame() { scene.Step(1.0f / 60); }
    /// Drags with the primary button from `from` to `to` (screen points) in two moves.
    void Drag(Vector2 from, Vector2 to) {
        auto& events = scene.Service<engine::EventSystem>();
        events.QueuePointerDown(from);
        Frame();
        events.QueuePointerMove(from + (to - from) * 0.5f);
        Frame();
        events.QueuePointerMove(to);
        Frame();
        events.QueuePointerUp(to);
        Frame();
    }
    float Top() const { return content->CanvasRect().yMax(); }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollView, DragsTheContentWithinItsExtent) {
    EXPECT_FLOAT_EQ(Top(), 500.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
    Drag({300, 200}, {300, 500});  // drag up: later items come into view
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-5f);
    Drag({300, 200}, {300, 900});  // far past the end: the bottom edges meet
    EXPECT_FLOAT_EQ(content->CanvasRect().y, 100.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    Drag({300, 400}, {300, -2000});  // far past the start: the top edges meet
    EXPECT_FLOAT_EQ(Top(), 500.0f);
}

TEST_F(ScrollView, MovesOnlyAlongEnabledAxesAndHonoursTheCanvasScale) {
    platform.SetScreenSize({540, 960});  // one screen pixel is two canvas units
    const float x = content->CanvasRect().x;
    Drag({150, 100}, {250, 200});
    EXPECT_FLOAT_EQ(content->CanvasRect().x, x);
    EXPECT_FLOAT_EQ(Top(), 700.0f);
}

TEST_F(ScrollView, PastTheLimitTheContentWaitsForThePointerToComeBack) {
    auto& events = scene.Service<engine::EventSystem>();
    events.QueuePointerDown({300, 200});
    Frame();
    events.QueuePointerMove({300, 1000});  // 200 past the end
    Frame();
    EXPECT_FLOAT_EQ(content->CanvasRect().y, 100.0f);
    events.QueuePointerMove({300, 900});  // still past it
    Frame();
    EXPECT_FLOAT_EQ(content->CanvasRect().y, 100.0f);
    events.QueuePointerMove({300, 700});
    Frame();
    EXPECT_FLOAT_EQ(content->CanvasRect().y, 0.0f);
    events.QueuePointerUp({300, 700});
    Frame();
}

TEST_F(ScrollView, NormalizedPositionSetsTheContentAndContentShorterThanTheViewRestsAtTheTop) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Top(), 500.0f + 450.0f);
    scroll->SetNormalizedPosition({0.0f, 7.0f});  // clamped to 1
    EXPECT_FLOAT_EQ(Top(), 500.0f);

    content->SetSizeDelta({0, 150});
    content->SetAnchoredPosition({0, 300});
    Frame();  // the scroll rect pulls it back in its update
    EXPECT_FLOAT_EQ(Top(), 500.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    Drag({300, 200}, {300, 450});
    EXPECT_FLOAT_EQ(Top(), 500.0f);
}

TEST_F(ScrollView, ItemsScrollUnderTheMaskAndStayClickable) {
    GameObject& item = Panel("Item", content ? &content->gameObject() : nullptr,
                             {{0, 1}, {0, 1}, {0, -350}, {100, 100}, {0, 1}});
    int clicks = 0;
    item.AddComponent<engine::Button>().onClick.Subscribe(engine::Notification::Key{this, {}},
                                                          [&] { ++clicks; });
    auto& events = scene.Service<engine::EventSystem>();
    auto tap = [&](Vector2 p) {
        events.QueuePointerDown(p);
        events.QueuePointerUp(p);
        Frame();
    };
    // The item reaches below the viewport: a tap on its clipped part misses it.
    ASSERT_FLOAT_EQ(item.GetComponent<RectTransform>()->CanvasRect().y, 50.0f);
    tap({150, 75});
    EXPECT_EQ(clicks, 0);
    tap({150, 125});
    EXPECT_EQ(clicks, 1);
    Drag({300, 200}, {300, 400});
    EXPECT_FLOAT_EQ(item.GetComponent<RectTransform>()->CanvasRect().yMax(), 350.0f);
    tap({150, 125});
    EXPECT_EQ(clicks, 1);
    tap({150, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollView, ACloneScrollsItsOwnContent) {
    GameObject& copy = scene.Instantiate(scroll->gameObject(), canvasObject);
    auto* copied = copy.GetComponent<engine::ScrollRect>();
    ASSERT_NE(copied->content.Get(), nullptr);
    EXPECT_NE(copied->content.Get(), content);
    EXPECT_EQ(&copied->content->gameObject(), copy.Find("Content"));
    // It clamps in its update like the original (the clone wants updates too).
    copied->content->SetAnchoredPosition({0, -300});
    Frame();
    EXPECT_FLOAT_EQ(copied->content->CanvasRect().yMax(), 500.0f);
}

}  // namespace
