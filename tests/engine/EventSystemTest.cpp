/*
 * Drives pointer input through the event system and checks which UI objects hear about it, and in
 * what order. The tests put panels with small recording components on a canvas, queue pointer
 * events at screen points and step the scene; handlers run during that step and append to one log
 * owned by the fixture, which is then compared as a whole. The later tests send the same kind of
 * input to buttons and toggles, where clicks also depend on interactable flags and canvas groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using uitest::At;
using Strings = std::vector<std::string>;

/// Writes "<object>:<event>" for every pointer event it gets.
class Recorder final : public engine::Clonable<Recorder>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDropHandler {
public:
    // The log belongs to the fixture and is only pointed to, so several recorders can write into
    // it and the order of events across objects is kept.
    explicit Recorder(Strings* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Write("begin");
        // Copied during the call because the event data goes on changing as the pointer moves; the
        // test reads it only afterwards.
        sawDraggingAtBegin = e.dragging;
    }
    void OnDrag(PointerEventData& e) override {
        Write("drag");
        lastDragPosition = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnDrop(PointerEventData& e) override {
        Write("drop");
        // A drop may come without a dragged object, so an empty handle gives an empty name instead
        // of being dereferenced.
        droppedFrom = e.pointerDrag ? e.pointerDrag->name() : "";
    }

    bool sawDraggingAtBegin = false;
    Vector2 lastDragPosition;
    std::string droppedFrom;

private:
    void Write(const char* what) { log_->push_back(gameObject().name() + ":" + what); }
    Strings* log_;
};

/// Click and up, like a button that also wants to know when the press ends.
class ClickAndUp final : public engine::Clonable<ClickAndUp>,
                         public engine::IPointerClickHandler,
                         public engine::IPointerUpHandler {
public:
    // Has neither a down nor a drag handler: a press on it writes nothing until the release, and
    // moving away does not turn the press into a drag.
    explicit ClickAndUp(Strings* log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override {
        log_->push_back(gameObject().name() + ":click");
    }
    void OnPointerUp(PointerEventData&) override { log_->push_back(gameObject().name() + ":up"); }

private:
    Strings* log_;
};

/// Drag handlers only, like a scroll view.
class DragOnly final : public engine::Clonable<DragOnly>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // Has no handler for down, up or click, so it cannot take the press away from a child but can
    // still be found as the target of a drag.
    explicit DragOnly(Strings* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override {
        log_->push_back(gameObject().name() + ":begin");
    }
    void OnDrag(PointerEventData&) override { log_->push_back(gameObject().name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log_->push_back(gameObject().name() + ":end"); }

private:
    Strings* log_;
};

// Down, Move and Up each queue one event and run one frame, so successive calls are seen in
// separate frames. A test that needs several events in the same frame queues them directly.
class PointerRouting : public uitest::UiScene {
protected:
    engine::EventSystem& events() { return scene.Service<engine::EventSystem>(); }
    void Frame() { scene.Step(1.0f / 60); }
    void Down(Vector2 p) {
        events().QueuePointerDown(p);
        Frame();
    }
    void Move(Vector2 p) {
        events().QueuePointerMove(p);
        Frame();
    }
    void Up(Vector2 p) {
        events().QueuePointerUp(p);
        Frame();
    }
    Strings log;
};

TEST_F(PointerRouting, PressAndReleaseWithATinyMoveIsAClick) {
    Panel("Card", nullptr, At(0, 0, 200, 200)).AddComponent<Recorder>(&log);
    Down({50, 50});
    Move({55, 53});  // under the drag threshold
    Up({56, 53});
    // The pressed object hears the release first and the click after it, so a handler can end its
    // pressed state before it acts.
    EXPECT_EQ(log, (Strings{"Card:down", "Card:up", "Card:click"}));
}

/// A click handler that writes its own number.
class NumberedClick final : public engine::Clonable<NumberedClick>,
                            public engine::IPointerClickHandler {
public:
    NumberedClick(Strings* log, int number) : log_(log), number_(number) {}
    void OnPointerClick(PointerEventData&) override { log_->push_back(std::to_string(number_)); }

private:
    Strings* log_;
    int number_;
};

TEST_F(PointerRouting, EveryHandlerOfAnObjectHearsTheEventInOrderHoweverManyItHas) {
    // More handlers than the router keeps on its stack: the rest still hear it, after them.
    GameObject& card = Panel("Card", nullptr, At(0, 0, 200, 200));
    Strings expected;
    // These components handle clicks only, so the down and up events leave no trace and the log is
    // just 0 to 10, in the order the components were added.
    for (int n = 0; n < 11; ++n) {
        card.AddComponent<NumberedClick>(&log, n);
        expected.push_back(std::to_string(n));
    }
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(log, expected);
}

TEST_F(PointerRouting, ABigMoveIsADragAndNotAClick) {
    auto& rec = Panel("Card", nullptr, At(0, 0, 200, 200)).AddComponent<Recorder>(&log);
    Down({50, 50});
    // 8 units from the press is still within the threshold, so nothing is sent, not even a drag.
    Move({58, 50});
    EXPECT_EQ(log, (Strings{"Card:down"}));  // still under the threshold
    // 30 units from the press crosses the threshold: begin and the first drag are sent in the same
    // frame, which is why one move gives two entries.
    Move({80, 50});
    Move({120, 90});
    Up({150, 120});  // the release point is dragged to first
    EXPECT_EQ(log, (Strings{"Card:down", "Card:begin", "Card:drag", "Card:drag", "Card:drag",
                            "Card:up", "Card:drop", "Card:end"}));
    EXPECT_TRUE(rec.sawDraggingAtBegin);
    // The third drag comes from the release itself, so a handler's last position is where the
    // pointer was let go and not where the last move ended.
    EXPECT_EQ(rec.lastDragPosition, (Vector2{150, 120}));
    // (150, 120) is still over the card, so it receives its own drop; the drag has ruled out a
    // click although press and release hit the same object.
    EXPECT_EQ(rec.droppedFrom, "Card");
}

TEST_F(PointerRouting, DropGoesToTheObjectUnderTheReleaseAndClickNeedsTheSameTarget) {
    Panel("Card", nullptr, At(0, 0, 200, 200)).AddComponent<Recorder>(&log);
    auto& slot = Panel("Slot", nullptr, At(500, 500, 200, 200)).AddComponent<Recorder>(&log);
    Down({50, 50});
    Move({600, 600});
    Up({600, 600});
    // The up goes to the card that was pressed although the pointer is over the slot; only the
    // drop goes to the slot. The end comes last, so the dragged object can already know the result
    // of the drop.
    EXPECT_EQ(
        log, (Strings{"Card:down", "Card:begin", "Card:drag", "Card:up", "Slot:drop", "Card:end"}));
    EXPECT_EQ(slot.droppedFrom, "Card");

    // A press on a target without drag handlers that is released elsewhere: no click.
    log.clear();
    Panel("Button", nullptr, At(0, 300, 100, 100)).AddComponent<ClickAndUp>(&log);
    Down({50, 350});
    Move({600, 600});
    // Released over the slot, which was not the object pressed. The slot hears nothing either,
    // because no drag was under way that could be dropped.
    Up({600, 600});
    EXPECT_EQ(log, (Strings{"Button:up"}));
    // Moving off and back onto it before the release still clicks.
    log.clear();
    Down({50, 350});
    Move({600, 600});
    // Only the objects under the press and the release are compared, not the path between them.
    Up({60, 360});
    EXPECT_EQ(log, (Strings{"Button:up", "Button:click"}));
}

TEST_F(PointerRouting, ThePressGoesToTheNearestHandlerUpTheParentsOfTheFrontMostHit) {
    GameObject& card = Panel("Card", nullptr, At(0, 0, 200, 200));
    card.AddComponent<Recorder>(&log);
    // Lies in front of the card and covers (50, 50), so it is hit first and the press has to climb
    // to its parent.
    GameObject& picture = Panel("Picture", &card, At(0, 0, 100, 100));  // no handlers
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(log, (Strings{"Card:down", "Card:up", "Card:click"}));
    EXPECT_EQ(events().pointerData().pointerPress.Get(), nullptr);  // reset after release

    // A disabled handler does not count: the walk goes on up.
    log.clear();
    picture.AddComponent<Recorder>(&log).SetEnabled(false);
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(log, (Strings{"Card:down", "Card:up", "Card:click"}));

    // A graphic in front of the card takes the ray, though it has no handler.
    log.clear();
    // Created after the card and therefore in front of it. The search goes up the cover's parents,
    // where there is no handler, and does not go on to what lies behind.
    Panel("Cover", nullptr, At(0, 0, 200, 200));
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(log, Strings{});
}

TEST_F(PointerRouting, ADragOfAParentEndsThePressOfTheChild) {
    GameObject& list = Panel("List", nullptr, At(0, 0, 400, 400));
    list.AddComponent<DragOnly>(&log);
    Panel("Item", &list, At(0, 0, 100, 100)).AddComponent<ClickAndUp>(&log);
    // The press lands on the item, but the search for a drag handler goes on past it and finds the
    // list.
    Down({50, 50});
    Move({50, 150});
    Up({50, 150});
    // When the list takes over, the item gets its up at once, between the begin and the first
    // drag. The real release then sends it neither a second up nor a click, so scrolling a list
    // does not click its items.
    EXPECT_EQ(log, (Strings{"List:begin", "Item:up", "List:drag", "List:end"}));
    // Without a move the item is clicked.
    log.clear();
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(log, (Strings{"Item:up", "Item:click"}));
}

/// Destroys its own object when pressed.
class SelfDestroyer final : public engine::Clonable<SelfDestroyer>,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler {
public:
    // The counter lives in the test, so it can still be read after this component is gone.
    explicit SelfDestroyer(int* clicks) : clicks_(clicks) {}
    // Destroys the component whose method is running, so nothing of it may be touched after this
    // call.
    void OnPointerDown(PointerEventData&) override { scene()->DestroyImmediate(gameObject()); }
    void OnPointerClick(PointerEventData&) override { ++*clicks_; }

private:
    int* clicks_;
};

TEST_F(PointerRouting, AHandlerMayDestroyWhatWasPressed) {
    int clicks = 0;
    GameObject& card = Panel("Card", nullptr, At(0, 0, 200, 200));
    card.AddComponent<SelfDestroyer>(&clicks);
    card.AddComponent<Recorder>(&log);  // after the destroyer: must not be called
    Down({50, 50});
    // The pressed object no longer exists, so this move, long enough for a drag, and the release
    // after it must find an empty handle instead of a stale pointer.
    Move({150, 150});
    Up({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, Strings{});
    EXPECT_EQ(scene.Find("Canvas/Card"), nullptr);
}

TEST_F(PointerRouting, ButtonQueriesAreTrueInTheFrameTheyHappen) {
    struct Sample {
        bool down, held, up;
    };
    // Reads all three queries after a frame has run, so they describe that one frame.
    auto sample = [&] {
        auto& e = events();
        return Sample{e.GetButtonDown("Fire1"), e.GetButton("Fire1"), e.GetButtonUp("Fire1")};
    };
    auto expect = [](Sample s, bool down, bool held, bool up) {
        EXPECT_EQ(s.down, down);
        EXPECT_EQ(s.held, held);
        EXPECT_EQ(s.up, up);
    };
    // The edges last a single frame: the press frame gives down and held, the next only held, the
    // release frame only up, and the one after nothing.
    Down({10, 10});
    expect(sample(), true, true, false);
    EXPECT_TRUE(events().GetMouseButtonDown(0));
    EXPECT_FALSE(events().GetButtonDown("Fire2"));
    Frame();
    expect(sample(), false, true, false);
    EXPECT_TRUE(events().IsPointerPressed(0));
    Up({30, 40});
    expect(sample(), false, false, true);
    EXPECT_EQ(events().pointerPosition(), (Vector2{30, 40}));
    Frame();
    expect(sample(), false, false, false);

    // A press and a release within one frame: both edges seen, not held.
    events().QueuePointerDown({10, 10});
    // Held is false after this frame because it tells the state at its end, while the two edges
    // report what happened within it.
    events().QueuePointerUp({10, 10});
    Frame();
    expect(sample(), true, false, true);

    // Pointer button 1 answers to "Fire2" and button 0 to "Fire1"; each name must ignore the other
    // button.
    events().QueuePointerDown({10, 10}, 1);
    Frame();
    EXPECT_TRUE(events().GetButton("Fire2"));
    EXPECT_FALSE(events().GetButton("Fire1"));
    EXPECT_FALSE(events().GetButton("Jump"));
}

class Buttons : public PointerRouting {
protected:
    Buttons() {
        panel = &RectObject("Panel", nullptr, At(0, 0, 500, 500));
        GameObject& o = Panel("Button", panel, At(0, 0, 100, 100));
        button = &o.AddComponent<engine::Button>();
        // The key carries the fixture's address to tell this subscriber apart; the callback
        // captures the fixture too, in order to count.
        button->onClick.Subscribe(engine::Notification::Key{this, {}}, [this] { ++clicks; });
    }
    void Tap() {
        Down({50, 50});
        Up({50, 50});
    }
    GameObject* panel = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Buttons, AClickRaisesOnClickOnlyWhileInteractable) {
    Tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // Interactable is back on at this point, so the missing click is down to the disabled
    // component alone.
    button->SetEnabled(false);
    Tap();
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    // A secondary-button click does nothing.
    events().QueuePointerDown({50, 50}, 1);
    // Press and release are queued for one frame, which would be a complete click if they came
    // from the primary button.
    events().QueuePointerUp({50, 50}, 1);
    Frame();
    EXPECT_EQ(clicks, 1);
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, ACanvasGroupAboveCanSwitchInteractionOff) {
    // The group sits on the button's parent: the button has to look up the hierarchy, as its own
    // flag stays on throughout.
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    Tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    // Switched back on before the next check, so that the lost click can only come from the ray
    // passing through.
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);  // a hidden panel: the ray passes through
    Tap();
    EXPECT_EQ(clicks, 0);
    group.SetBlocksRaycasts(true);
    Tap();
    EXPECT_EQ(clicks, 1);
}

/// Down handler only, like a panel that notes every press inside it.
class DownOnly final : public engine::Clonable<DownOnly>, public engine::IPointerDownHandler {
public:
    explicit DownOnly(Strings* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override {
        log_->push_back(gameObject().name() + ":down");
    }

private:
    Strings* log_;
};

TEST_F(Buttons, APressHandlerAboveOrBelowTheButtonLeavesItsClick) {
    struct Case {
        const char* name;
        bool onChild;
    };
    // The object that hears the down and the one that gets the click are searched for separately.
    // With the handler above, the press is heard by the panel; with it below, by the label, which
    // covers the button and is hit first. In both cases the click still belongs to the button.
    for (const Case& c : {Case{"panel above", false}, Case{"label below", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& holder =
            c.onChild ? Panel("Label", &button->gameObject(), At(0, 0, 100, 100)) : *panel;
        auto& down = holder.AddComponent<DownOnly>(&log);
        log.clear();
        clicks = 0;
        Tap();
        EXPECT_EQ(log, (Strings{holder.name() + ":down"}));
        EXPECT_EQ(clicks, 1) << "press and release on the same button is its click";
        // A release over another object is no click of the button.
        Down({50, 50});
        // (300, 300) lies outside the button's 100 by 100 area, so the count must stay at 1.
        Up({300, 300});
        EXPECT_EQ(clicks, 1);
        // Takes the handler off again, so each case runs with a single one, and the frame lets the
        // removal take effect.
        scene.Destroy(down);
        Frame();
    }
}

TEST_F(Buttons, AClonedButtonHasNoSubscribers) {
    // Copies the whole panel around the button. The subscriber belongs to the original, so the
    // copy must not inherit it and call back into this fixture.
    GameObject& copy = scene.Instantiate(*button->gameObject().parent(), canvasObject);
    // Moves the copy clear of the original: a tap at (650, 650) can only hit the copied button, so
    // a count of 0 is not the result of hitting the wrong one.
    copy.GetComponent<engine::RectTransform>()->SetAnchoredPosition({600, 600});
    Down({650, 650});
    Up({650, 650});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(copy.Find("Button")->GetComponent<engine::Button>()->onClick.empty());
}

TEST_F(PointerRouting, AToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject& o = Panel("Toggle", nullptr, At(0, 0, 100, 100));
    auto& toggle = o.AddComponent<engine::Toggle>();
    GameObject& mark = RectObject("Mark", &o, At(0, 0, 50, 50));
    auto& markImage = mark.AddComponent<engine::Image>();
    // Keeps the mark out of the hit test, so the taps at (50, 50) are taken by the toggle's own
    // panel.
    markImage.SetRaycastTarget(false);
    toggle.checkmark = &markImage;
    std::vector<bool> seen;
    toggle.onValueChanged.Subscribe(engine::Notification::Key{this, {}},
                                    [&] { seen.push_back(toggle.isOn()); });
    // Starts from a known off state without an entry in the list of seen values; the checkmark
    // must follow even without the notification.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(markImage.enabled());
    Down({50, 50});
    Up({50, 50});
    Down({50, 50});
    Up({50, 50});
    // Two taps give on and then off, one notification for each.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no raise
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(markImage.enabled());
    // The toggle is on at this point, so a click that still got through would turn it off.
    toggle.SetInteractable(false);
    Down({50, 50});
    Up({50, 50});
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
