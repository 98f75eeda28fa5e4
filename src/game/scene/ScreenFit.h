#pragma once
// Fits the whole screen to the window's shape, every frame (so a resize, or full screen
// and back, refits at once): it chooses the canvas scaling, gives the main camera the
// play area as its viewport (and so the view's size), covers the rest with a plain
// backdrop and moves the status panel, the buttons, the panels' area and the speech
// bubbles into their rooms of the ScreenLayout. Full-screen views (consent, title,
// loading, the end) still cover the screen, their content scaled down to fit.
//
// To place something more in a room: read layout() and call PlaceInRoom from a component
// of its own, or add it here beside the status panel and the buttons.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/Settings.h"
#include "game/screen/ScreenLayout.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game::scene {

/// The board's pitch and the camera's width from the settings.
PlayFit PlayFitOf(const Settings& settings);

/// A full-screen view and the size its content needs to show whole.
struct FittedView {
    engine::Ref<engine::RectTransform> view;
    engine::Vector2 natural;
};

class ScreenFit : public engine::Clonable<ScreenFit> {
public:
    ScreenFit() { SetWantsUpdate(true); }

    /// Lays the screen out for its size now (Update does it every frame).
    void Apply();
    const ScreenLayout& layout() const { return layout_; }

    PlayFit fit;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> statusPanel;
    engine::Ref<engine::RectTransform> sensingButton;
    engine::Ref<engine::RectTransform> buttonLayout;
    /// The settings button goes into the spare corner, the chat log's after the buttons.
    engine::Ref<engine::RectTransform> settingsButton;
    engine::Ref<engine::RectTransform> chatLogButton;
    engine::Ref<engine::RectTransform> panels;
    engine::Ref<engine::RectTransform> dialogArea;
    /// The notice line's holder: over the board, clear of the status panel and of the
    /// panels' reach (the line inside sets its own height).
    engine::Ref<engine::RectTransform> noticeLine;
    /// Plain patches covering what is not play area, as many as a layout may need.
    std::vector<engine::Ref<engine::RectTransform>> backdrop;
    std::vector<FittedView> views;

    /// What the tallest open panels need (crafting above the backpack row).
    static constexpr engine::Vector2 kPanelsNatural{900.0f, 1420.0f};

    /// Puts `rect` (a child of the canvas root) into `room`: its natural size scaled down
    /// to fit, its pivot at `anchor` (fractions of the room) and at the same fraction of
    /// itself.
    static void PlaceInRoom(engine::RectTransform& rect, engine::Rect room, engine::Vector2 natural,
                            engine::Vector2 anchor);
    /// Centres a thumb-sized control of the canvas root at `centre` (canvas units).
    static void PlaceAt(engine::RectTransform& rect, engine::Vector2 centre);

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlaceNotice(engine::Rect statusInside);
    void PlaceButtons();
    void PlaceBackdrop();
    void PlaceViews();
    void AimCamera();

    ScreenLayout layout_;
};

}  // namespace game::scene
