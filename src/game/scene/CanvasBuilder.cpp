// The screen canvas: what it holds, in draw order (later siblings are drawn in front).

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScreenFit.h"
#include "game/scene/SettingsScreen.h"
#include "game/scene/UiParts.h"
#include "game/ui/SettingsPanel.h"

namespace game::scene {

namespace {

/// Most patches a layout covers beside the play area.
constexpr int kBackdropParts = 4;

/// The plain patches beside the play area: first, so that everything else lies on them,
/// and taking the taps there, so that no tap beside the play area reaches the board.
void AddBackdrop(engine::GameObject& canvas, ScreenFit& fit) {
    engine::GameObject& backdrop = UiChild(canvas, "Backdrop", Stretch());
    for (int i = 0; i < kBackdropParts; ++i) {
        engine::GameObject& part = UiChild(backdrop, "Part", Stretch());
        AddImage(part, look::kBackdrop);
        fit.backdrop.emplace_back(part.GetComponent<engine::RectTransform>());
    }
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

/// Hands the screen fit what it moves into the rooms of the layout.
void SetUpScreenFit(engine::GameObject& canvas, CanvasParts& parts, ScreenFit& fit) {
    fit.canvas = parts.canvas;
    fit.statusPanel = RectOf(canvas.Find("PropertylPanel"));
    fit.sensingButton = RectOf(parts.sensingButton.Get());
    fit.buttonLayout = RectOf(parts.buttonLayout.Get());
    fit.settingsButton = RectOf(canvas.Find("Settings/SettingsButton"));
    fit.chatLogButton = RectOf(canvas.Find("ChatLog/Open"));
    fit.panels = RectOf(canvas.Find("Panels"));
    fit.dialogArea = RectOf(parts.dialogArea.Get());
    fit.noticeLine = RectOf(canvas.Find("Notice"));
    for (const auto& [name, natural] : look::kFittedViews) {
        fit.views.push_back({RectOf(canvas.Find(name)), natural});
    }
    parts.screenFit = &fit;
}

/// Where the upgrade buttons go: beside the sensing button (the screen fit places both).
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
    auto& fit = canvas.AddComponent<ScreenFit>();

    AddBackdrop(canvas, fit);
    AddStatusPanel(canvas, parts);
    AddButtonLayout(canvas, parts);
    AddSensingButton(canvas, parts);
    AddWayGuide(canvas, parts);
    // The carriages' panels are made in this area at run time, so that the overlays after
    // it cover them (popups and held cards go on the canvas itself, in front).
    UiChild(canvas, "Panels", Stretch());
    AddChatLog(canvas, parts);
    // Bubbles and the panel that advances them cover the game, not the overlays.
    AddDialogArea(canvas, parts);
    AddClickPanel(canvas, parts);
    AddTitleView(canvas, parts);
    AddLoadView(canvas, parts);
    AddTheEndView(canvas, parts);
    AddEndScreen(canvas, parts);
    AddDeadBlack(canvas, parts);
    AddNoticeLine(canvas);
    AddConsentScreen(canvas, parts, std::move(privacyLink));
    // In front of the consent screen too: its text can be read in English first.
    parts.settingsPanel = &AddSettings(canvas);
    SetUpScreenFit(canvas, parts, fit);
    return parts;
}

}  // namespace game::scene
