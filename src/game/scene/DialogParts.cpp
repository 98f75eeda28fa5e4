// The speech bubbles: the area they appear in above the middle of the screen, the click
// panel that covers the screen during a chat, and the template of one bubble.

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/fx/feedbacks/CanvasGroupAlphaFeedback.h"
#include "engine/fx/feedbacks/ScaleFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/dialog/Dialog.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr engine::Vector2 kBubbleSize{880.0f, 220.0f};
constexpr float kBubbleGap = 24.0f;
constexpr float kLineWidth = 8.0f;
constexpr engine::Color kBubbleColor{0.97f, 0.96f, 0.91f, 0.96f};
constexpr engine::Color kBubbleText{0.12f, 0.12f, 0.16f, 1.0f};

}  // namespace

void AddDialogArea(engine::GameObject& canvas, CanvasParts& parts) {
    // Its centre sits above the player's card, which the camera keeps mid-screen.
    engine::GameObject& area =
        UiChild(canvas, "DialogArea", At({0.5f, 0.5f}, {0.0f, 300.0f}, kBubbleSize));
    parts.dialogArea = &area;
}

void AddClickPanel(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& panel = UiChild(canvas, "ClickPanel", Stretch());
    // Clear, but it catches every tap for as long as a chat is shown.
    AddImage(panel, {0.0f, 0.0f, 0.0f, 0.0f});
    auto& button = panel.AddComponent<engine::Button>();
    button.SetDisabledTint(engine::Color::White());
    panel.SetActive(false);
    parts.clickPanel = &button;
}

Tree BuildDialogBubble() {
    Tree root = engine::GameObject::CreateDetached("Dialog");
    engine::GameObject& bubble = *root;
    SetPlace(bubble, At({0.5f, 0.5f}, {}, kBubbleSize));
    bubble.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& dialog = bubble.AddComponent<Dialog>();
    dialog.moveUpStep = {0.0f, kBubbleSize.y + kBubbleGap};

    // The line first, so that the bubble is drawn over its end.
    engine::GameObject& line =
        UiChild(bubble, "Line", At({0.5f, 0.5f}, {}, {kLineWidth, 0.0f}, {0.5f, 1.0f}));
    AddImage(line, kBubbleColor).SetRaycastTarget(false);
    engine::GameObject& back = UiChild(bubble, "Back", Stretch());
    AddImage(back, kBubbleColor, RoundedFill(kBubbleSize, 36.0f)).SetRaycastTarget(false);
    Label(bubble, "Text", "", Stretch(32.0f), 46.0f, engine::TextAnchor::UpperLeft, kBubbleText);

    engine::GameObject& effects = bubble.AddChild("Effect");
    auto& show = effects.AddChild("Show").AddComponent<engine::EffectPlayer>();
    show.Add<engine::ScaleFeedback>()
        .From({0.85f, 0.85f, 1.0f})
        .To({1.0f, 1.0f, 1.0f})
        .During(0.15f)
        .Via(engine::Curve::EaseOut)
        .On(bubble);
    auto& move = effects.AddChild("Move").AddComponent<engine::EffectPlayer>();
    move.Add<engine::CanvasGroupAlphaFeedback>().From(1.0f).To(0.9f).During(0.2f).On(bubble);
    move.Add<engine::AnchoredPositionFeedback>()
        .FromCurrent()
        .To({})
        .During(0.2f)
        .Via(engine::Curve::EaseOut)
        .On(bubble);
    return root;
}

}  // namespace game::scene
