#pragma once
// The scene's one event system: pointer actions queued by the backend are routed in
// PreUpdate to the pointer handlers of the front-most object under the pointer (interface
// first, then the world), and the pointer state is kept for per-frame button queries.
//
// Routing, per button: a press goes to the nearest object, from the front-most hit up
// its parents, with an enabled down handler (else the nearest click handler takes the
// press). A move at least `dragThreshold` pixels away from the press begins a drag on the
// nearest object with a begin-drag or drag handler; drag events follow every move. At
// release: up to the pressed object; drop on the object under the pointer and end-drag
// if dragging; otherwise a click when the release is over the same click handler.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/input/UiRaycaster.h"
#include "engine/input/WorldRaycaster.h"

namespace engine {

class EventSystem final : public SceneService {
public:
    static constexpr int kButtonCount = 3;

    explicit EventSystem(Scene& scene);

    void PreUpdate() override;

    // --- input from the backend (screen pixels, bottom-left origin) -------------------
    void QueuePointerDown(Vector2 screen, int button = 0);
    void QueuePointerMove(Vector2 screen);
    void QueuePointerUp(Vector2 screen, int button = 0);
    /// Mouse wheel: `delta` in wheel steps (y up = away from the user).
    void QueueScroll(Vector2 screen, Vector2 delta);

    // --- ray casts ----------------------------------------------------------------------
    /// Every hit at `screenPoint`, front-most first: interface hits of all canvases, then
    /// world hits. Clears `out` first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
    /// Interface hits only, front-most first (appended to `out`).
    void RaycastUI(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
    /// The interface caster is not owned; pass nullptr before it goes away.
    void SetUiRaycaster(UiRaycaster* raycaster) { uiRaycaster_ = raycaster; }
    /// The world caster is not owned; pass nullptr before it goes away.
    void SetWorldRaycaster(WorldRaycaster* raycaster) { worldRaycaster_ = raycaster; }
    WorldRaycaster* worldRaycaster() const { return worldRaycaster_; }

    // --- pointer state --------------------------------------------------------------------
    Vector2 pointerPosition() const { return pointerPosition_; }
    Vector2 mousePosition() const { return pointerPosition_; }
    bool IsPointerPressed(int button = 0) const;
    /// Held down (pressed at the end of the frame's input).
    bool GetMouseButton(int button) const { return IsPointerPressed(button); }
    /// True in the frame the press happened.
    bool GetMouseButtonDown(int button) const;
    /// True in the frame the release happened.
    bool GetMouseButtonUp(int button) const;
    /// "Fire1", "Fire2", "Fire3" are buttons 0, 1, 2; any other name reads as false.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    /// An interface hit at the current pointer position.
    bool IsPointerOverUI() const;
    /// The interface hits under the pointer, front-most first: the event system's own list,
    /// made anew by the next ray cast it makes, so read it before anything can cast again.
    const std::vector<RaycastResult>& UiHitsUnderPointer() const;
    /// The pointer data of a button (valid while pressed; for inspection and tests).
    const PointerEventData& pointerData(int button = 0) const;

    /// Distance in screen pixels from the press at which a drag begins.
    float dragThreshold = 10.0f;

private:
    enum class ActionKind { Down, Move, Up, Scroll };
    struct Action {
        ActionKind kind;
        Vector2 position;
        int button;
        Vector2 scroll;
    };
    struct ButtonState {
        bool pressed = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
    };

    void ProcessDown(Vector2 position, int button);
    void ProcessMove(Vector2 position);
    void ProcessUp(Vector2 position, int button);
    void ProcessScroll(Vector2 position, Vector2 delta);
    void ProcessDrag(PointerEventData& data);
    void MovePointer(Vector2 position);
    RaycastResult FrontMostHit(Vector2 screenPoint) const;
    static int ButtonOfName(std::string_view name);
    static bool ValidButton(int button) { return button >= 0 && button < kButtonCount; }

    Scene& scene_;
    UiRaycaster* uiRaycaster_ = nullptr;
    WorldRaycaster* worldRaycaster_ = nullptr;
    std::vector<Action> queue_;
    std::vector<Action> processing_;
    std::array<PointerEventData, kButtonCount> pointers_{};
    std::array<ButtonState, kButtonCount> buttons_{};
    Vector2 pointerPosition_;
    mutable std::vector<RaycastResult> scratch_;
};

}  // namespace engine
