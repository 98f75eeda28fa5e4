/*
 * Turns queued pointer actions into handler calls, in the order they were queued, once per
 * PreUpdate. An action at a new position is first run as a move, so held buttons drag before the
 * press, release or scroll itself is handled. A press stores its targets in that button's
 * PointerEventData; moves and the release read them back, and the release clears them. Ray casts
 * share one scratch list, so a result has to be copied out before the next cast.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

namespace {

// Two clicks exactly this far apart no longer count as a double click, since the comparison is
// strict.
constexpr double kDoubleClickSeconds = 0.3;

template <class Handler>
bool HasHandler(const GameObject& object) {
    // Disabled components are passed over, so an object whose handlers are all disabled lets the
    // search go on to its parent.
    for (const auto& c : object.components()) {
        if (dynamic_cast<Handler*>(c.get()) != nullptr && c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

/// The nearest object from `start` up its parents with an enabled `Handler`, or nullptr.
template <class... Handlers>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent()) {
        // With several handler types, one of them is enough: the nearest object with any of them
        // wins, whatever the order of the types.
        if ((HasHandler<Handlers>(*o) || ...)) {
            return o;
        }
    }
    return nullptr;
}

/// Calls `call` on every enabled `Handler` of `target`; true when there was one. The
/// handlers are gathered first, so a handler may add, remove or destroy components.
template <class Handler, class Call>
bool Execute(GameObject* target, Call&& call) {
    if (target == nullptr) {
        return false;
    }
    // The handlers are gathered before any is called, since a call may add or remove
    // components. The few an object has fit on the stack, so that routing a drag on every
    // frame allocates nothing; more than that go to the heap.
    constexpr std::size_t kOnStack = 8;
    // Refs are held instead of plain pointers, so a component destroyed by an earlier handler
    // reads as null when its turn comes.
    std::array<Ref<Component>, kOnStack> first;
    std::vector<Ref<Component>> rest;
    std::size_t count = 0;
    for (const auto& c : target->components()) {
        if (dynamic_cast<Handler*>(c.get()) == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        if (count < kOnStack) {
            first[count] = c.get();
        } else {
            rest.emplace_back(c.get());
        }
        ++count;
    }
    // The state is checked again at call time, because an earlier handler may have disabled or
    // destroyed this one.
    const auto callOn = [&call](const Ref<Component>& ref) {
        Component* c = ref.Get();
        if (c != nullptr && c->isActiveAndEnabled()) {
            // The handler interfaces are not related to Component by inheritance, so reaching one
            // takes a cross cast at run time.
            call(*dynamic_cast<Handler*>(c));
        }
    };
    std::for_each(first.begin(), first.begin() + static_cast<long>(std::min(count, kOnStack)),
                  callOn);
    std::for_each(rest.begin(), rest.end(), callOn);
    // Counts the handlers found, so the result is true even if an earlier call kept a later one
    // from running.
    return count > 0;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    // Gives the data of buttons that were never pressed a valid owner and index too.
    for (int b = 0; b < kButtonCount; ++b) {
        pointers_[static_cast<std::size_t>(b)].eventSystem = this;
        pointers_[static_cast<std::size_t>(b)].button = b;
    }
}

// --- queue ---------------------------------------------------------------------------

void EventSystem::QueuePointerDown(Vector2 screen, int button) {
    // The button is not checked here; ProcessDown and ProcessUp drop an index out of range.
    queue_.push_back({ActionKind::Down, screen, button, {}});
}

void EventSystem::QueuePointerMove(Vector2 screen) {
    queue_.push_back({ActionKind::Move, screen, 0, {}});
}

void EventSystem::QueuePointerUp(Vector2 screen, int button) {
    queue_.push_back({ActionKind::Up, screen, button, {}});
}

void EventSystem::QueueScroll(Vector2 screen, Vector2 delta) {
    queue_.push_back({ActionKind::Scroll, screen, 0, delta});
}

void EventSystem::PreUpdate() {
    // The flags last from one PreUpdate to the next. A press and release queued together leave
    // both set for that frame, with pressed already false.
    for (ButtonState& b : buttons_) {
        b.downThisFrame = false;
        b.upThisFrame = false;
    }
    // Handlers may queue more input; that waits for the next frame.
    processing_.clear();
    // Swapping leaves queue_ empty for new input and keeps the storage of both vectors for reuse.
    std::swap(processing_, queue_);
    for (const Action& a : processing_) {
        switch (a.kind) {
            case ActionKind::Down:
                ProcessDown(a.position, a.button);
                break;
            case ActionKind::Move:
                ProcessMove(a.position);
                break;
            case ActionKind::Up:
                ProcessUp(a.position, a.button);
                break;
            case ActionKind::Scroll:
                ProcessScroll(a.position, a.scroll);
                break;
        }
    }
    processing_.clear();
}

// --- ray casts -----------------------------------------------------------------------

void EventSystem::RaycastUI(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    if (uiRaycaster_ != nullptr) {
        uiRaycaster_->Raycast(screenPoint, out);
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    // Interface hits go in first, so an interface graphic under the pointer hides world colliders
    // from FrontMostHit.
    RaycastUI(screenPoint, out);
    if (worldRaycaster_ != nullptr) {
        worldRaycaster_->Raycast(screenPoint, out);
    }
}

RaycastResult EventSystem::FrontMostHit(Vector2 screenPoint) const {
    RaycastAll(screenPoint, scratch_);
    for (const RaycastResult& r : scratch_) {
        // Hits whose object no longer exists are skipped, and the next one behind takes their
        // place.
        if (r.gameObject) {
            return r;
        }
    }
    // A miss still carries the screen point, but its empty object makes the handler searches find
    // nothing.
    RaycastResult none;
    none.screenPosition = screenPoint;
    return none;
}

// --- routing -------------------------------------------------------------------------

void EventSystem::MovePointer(Vector2 position) {
    // Must be computed before pointerPosition_ is overwritten. From (100, 50) to (103, 46) the
    // delta is (3, -4), given to all buttons.
    const Vector2 delta = position - pointerPosition_;
    pointerPosition_ = position;
    for (PointerEventData& d : pointers_) {
        d.position = position;
        d.delta = delta;
    }
}

void EventSystem::ProcessDown(Vector2 position, int button) {
    if (!ValidButton(button)) {
        return;
    }
    // Lets other held buttons follow the pointer here before this press starts.
    if (position != pointerPosition_) {
        ProcessMove(position);
    }
    const auto b = static_cast<std::size_t>(button);
    if (buttons_[b].pressed) {
        // A second press without a release: finish the first one where it is.
        ProcessUp(position, button);
    }
    buttons_[b].pressed = true;
    buttons_[b].downThisFrame = true;

    PointerEventData& d = pointers_[b];
    // The click count and time outlive the reset below, since ProcessUp needs them to recognise a
    // double click.
    const int clickCount = d.clickCount;
    const double clickTime = d.clickTime;
    d = PointerEventData{};
    d.eventSystem = this;
    d.button = button;
    d.clickCount = clickCount;
    d.clickTime = clickTime;
    d.position = position;
    d.pressPosition = position;
    d.pointerCurrentRaycast = FrontMostHit(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;

    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    d.rawPointerPress = hit;
    // The click target is found on its own: a down handler above or below a button
    // takes the press but not the button's click.
    d.pointerClick = FindHandlerObject<IPointerClickHandler>(hit);
    GameObject* pressed = FindHandlerObject<IPointerDownHandler>(hit);
    if (pressed == nullptr) {
        // This object has no enabled down handler, so no down event is sent, but it becomes the
        // press target and can receive the up event.
        pressed = d.pointerClick.Get();
    }
    d.pointerPress = pressed;
    d.pointerDrag = FindHandlerObject<IBeginDragHandler, IDragHandler>(hit);
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::ProcessMove(Vector2 position) {
    MovePointer(position);
    bool anyPressed = false;
    for (const ButtonState& b : buttons_) {
        anyPressed = anyPressed || b.pressed;
    }
    // With no button held only the position is updated, which saves a ray cast on plain pointer
    // movement.
    if (!anyPressed) {
        return;
    }
    // One cast serves all held buttons, as they share the pointer position.
    const RaycastResult hit = FrontMostHit(position);
    for (std::size_t b = 0; b < pointers_.size(); ++b) {
        if (buttons_[b].pressed) {
            pointers_[b].pointerCurrentRaycast = hit;
            ProcessDrag(pointers_[b]);
        }
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag) {
        return;
    }
    if (!d.dragging) {
        // A negative threshold would become positive when squared, so it is raised to 0, at which
        // any move event starts the drag.
        const float threshold = std::max(0.0f, dragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, an offset of (6, 8) gives
        // 100 and starts a drag; (6, 7) gives 85 and does not.
        if ((d.position - d.pressPosition).SqrMagnitude() < threshold * threshold) {
            return;
        }
        // Stays set until release, so moving back inside the threshold neither ends the drag nor
        // brings back the click.
        d.dragging = true;
        d.eligibleForClick = false;
        Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The press was not the drag's: it ends here (a button inside a scroll view).
        if (d.pointerPress && !(d.pointerPress == d.pointerDrag)) {
            // The handles are cleared before the call, so ProcessUp finds no press target and
            // cannot send a second up event.
            GameObject* press = d.pointerPress.Get();
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        }
    }
    // The move that begins a drag also sends its first drag event. The handle is read again
    // because OnBeginDrag may have destroyed the object.
    Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessUp(Vector2 position, int button) {
    if (!ValidButton(button)) {
        return;
    }
    // The button still counts as pressed here, so a release far from the press can begin a drag
    // and then end it at once.
    if (position != pointerPosition_) {
        ProcessMove(position);
    }
    const auto b = static_cast<std::size_t>(button);
    // A release without a press sends no up event and leaves upThisFrame unset.
    if (!buttons_[b].pressed) {
        return;
    }
    buttons_[b].pressed = false;
    buttons_[b].upThisFrame = true;

    PointerEventData& d = pointers_[b];
    // Cast again even if the pointer stayed put, since the objects under it may have changed since
    // the last event.
    d.pointerCurrentRaycast = FrontMostHit(position);
    // Read through the handle after each call: a handler may destroy what is under it.
    const Ref<GameObject>& over = d.pointerCurrentRaycast.gameObject;

    Execute<IPointerUpHandler>(d.pointerPress.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (d.dragging) {
        // The drop comes before the end of the drag, so OnEndDrag can see what the drop did.
        Execute<IDropHandler>(FindHandlerObject<IDropHandler>(over.Get()),
                              [&](IDropHandler& h) { h.OnDrop(d); });
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    } else if (d.eligibleForClick) {
        GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(over.Get());
        // Press and release may hit different children, as long as both lead up to the same click
        // handler.
        if (clickTarget != nullptr && d.pointerClick == clickTarget) {
            const double now = scene_.time();
            // Clicks at 1.0, 1.2 and 1.4 seconds count 1, 2, 3; one at 1.8 starts again at 1. Each
            // interval is measured from the previous click.
            d.clickCount = (d.clickCount > 0 && now - d.clickTime < kDoubleClickSeconds)
                               ? d.clickCount + 1
                               : 1;
            d.clickTime = now;
            Execute<IPointerClickHandler>(clickTarget,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    // Click count, click time and the last ray casts are kept; the targets go, so nothing carries
    // over into the next press.
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerClick.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
    if (position != pointerPosition_) {
        ProcessMove(position);
    }
    // Handlers get a copy, so the scroll delta and their own changes do not end up in the primary
    // button's state.
    PointerEventData d = pointers_[0];
    d.scrollDelta = delta;
    d.pointerCurrentRaycast = FrontMostHit(position);
    Execute<IScrollHandler>(
        FindHandlerObject<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get()),
        [&](IScrollHandler& h) { h.OnScroll(d); });
}

// --- state ---------------------------------------------------------------------------

bool EventSystem::IsPointerPressed(int button) const {
    // The range check comes first and guards the array access, so an unknown button reads as
    // false.
    return ValidButton(button) && buttons_[static_cast<std::size_t>(button)].pressed;
}

bool EventSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && buttons_[static_cast<std::size_t>(button)].downThisFrame;
}

bool EventSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && buttons_[static_cast<std::size_t>(button)].upThisFrame;
}

int EventSystem::ButtonOfName(std::string_view name) {
    if (name == "Fire1") {
        return 0;
    }
    if (name == "Fire2") {
        return 1;
    }
    if (name == "Fire3") {
        return 2;
    }
    // Fails ValidButton, which makes the name queries return false.
    return -1;
}

bool EventSystem::GetButton(std::string_view name) const {
    return IsPointerPressed(ButtonOfName(name));
}

bool EventSystem::GetButtonDown(std::string_view name) const {
    return GetMouseButtonDown(ButtonOfName(name));
}

bool EventSystem::GetButtonUp(std::string_view name) const {
    return GetMouseButtonUp(ButtonOfName(name));
}

bool EventSystem::IsPointerOverUI() const {
    // Casts anew on each call and overwrites the list that UiHitsUnderPointer returned earlier.
    return !UiHitsUnderPointer().empty();
}

const std::vector<RaycastResult>& EventSystem::UiHitsUnderPointer() const {
    scratch_.clear();
    RaycastUI(pointerPosition_, scratch_);
    return scratch_;
}

const PointerEventData& EventSystem::pointerData(int button) const {
    // An index out of range falls back to button 0, so the reference is always valid.
    return pointers_[ValidButton(button) ? static_cast<std::size_t>(button) : 0];
}

}  // namespace engine
