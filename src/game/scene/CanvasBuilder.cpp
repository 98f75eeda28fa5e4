// The screen canvas: what it holds, in draw order (later siblings are drawn in front).

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

/// Where the upgrade buttons go: above the sensing button on the right, clear of the
/// panels in the bottom third.
void AddButtonLayout(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& layout =
        UiChild(canvas, "ButtonLayout", At({1.0f, 0.0f}, {-120.0f, 1010.0f}, look::kThumbButton));
    parts.buttonLayout = &layout;
}

/// Hidden until the opening story shows it.
void AddSensingButton(engine::GameObject& canvas, CanvasParts& parts) {
    engine::Button& button = ButtonChild(canvas, "SensingButton", "探测",
                                         At({1.0f, 0.0f}, {-120.0f, 800.0f}, look::kThumbButton),
                                         look::kButtonWarm, 56.0f);
    button.gameObject().SetActive(false);
    parts.sensingButton = &button.gameObject();
}

}  // namespace

CanvasParts BuildCanvas(std::string privacyLink) {
    CanvasParts parts;
    parts.root = engine::GameObject::CreateDetached("Canvas");
    engine::GameObject& canvas = *parts.root;
    auto& component = canvas.AddComponent<engine::Canvas>();
    component.SetReferenceResolution(look::kReferenceResolution);
    parts.canvas = &component;

    AddStatusPanel(canvas, parts);
    AddButtonLayout(canvas, parts);
    AddSensingButton(canvas, parts);
    // The carriages' panels are made in this area at run time, so that the overlays after
    // it cover them (popups and held cards go on the canvas itself, in front).
    UiChild(canvas, "Panels", Stretch());
    // Bubbles and the panel that advances them cover the game, not the overlays.
    AddDialogArea(canvas, parts);
    AddClickPanel(canvas, parts);
    AddTitleView(canvas, parts);
    AddLoadView(canvas, parts);
    AddTheEndView(canvas, parts);
    AddDeadBlack(canvas, parts);
    AddNoticeLine(canvas);
    AddConsentScreen(canvas, parts, std::move(privacyLink));
    return parts;
}

}  // namespace game::scene
