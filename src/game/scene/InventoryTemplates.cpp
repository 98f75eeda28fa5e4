// The templates of what the panels hold and show: interface cards and slots, the info
// popup of a tapped card, and the upgrade button, with the parts their components look up.

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/carriage/CardInfo.h"
#include "game/scene/PanelSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game::scene {

namespace {

engine::EffectPlayer& EffectChild(engine::GameObject& root, const char* name) {
    engine::GameObject* effects = root.Find("Effect");
    if (effects == nullptr) {
        effects = &root.AddChild("Effect");
    }
    return effects->AddChild(name).AddComponent<engine::EffectPlayer>();
}

}  // namespace

Tree BuildUICard(engine::Vector2 cardUISize) {
    Tree root = engine::GameObject::CreateDetached("UICard");
    engine::GameObject& card = *root;
    SetPlace(card, At({0.5f, 0.5f}, {}, cardUISize));
    card.AddComponent<engine::CanvasGroup>();
    card.AddComponent<UICardDisplay>();

    engine::GameObject& front = UiChild(card, "Front", Stretch());
    AddImage(front, engine::Color::White());

    // The card's name on a strip along its top, clear of the stack count at its foot.
    engine::GameObject& strip = UiChild(card, "NameStrip", Band(1.0f, 0.0f, 44.0f, 1.0f));
    AddImage(strip, {0.05f, 0.05f, 0.08f, 0.72f}).SetRaycastTarget(false);
    // A long name shrinks on its line rather than wrapping out of the strip.
    engine::Text& name = Label(strip, "Name", "", Stretch(2.0f), 28.0f);
    name.SetRaycastTarget(false);
    name.SetShrinkToFit(true);

    const Place corner = At({1.0f, 0.0f}, {-30.0f, 30.0f}, {60.0f, 60.0f});
    engine::GameObject& badge = UiChild(card, "TextBG", corner);
    AddImage(badge, {0.05f, 0.05f, 0.08f, 0.85f}, Disc()).SetRaycastTarget(false);
    badge.SetActive(false);
    Label(card, "StackNum", "", corner, 34.0f);

    // Interface objects are placed by their anchored position, not their Transform's.
    EffectChild(card, "Move")
        .Add<engine::AnchoredPositionFeedback>()
        .FromCurrent()
        .On(card)
        .During(0.2f)
        .Via(engine::Curve::EaseOut);
    EffectChild(card, "Shake").Add<engine::ShakeFeedback>().On(card).By(8.0f).During(0.25f);
    return root;
}

Tree BuildUICardSlot(engine::Vector2 cardUISize) {
    Tree root = engine::GameObject::CreateDetached("UICardSlot");
    // Anchored on the left edge of its row: the panel sets its centre from there.
    SetPlace(*root, At({0.0f, 0.5f}, {}, cardUISize));
    AddImage(*root, look::kSlotOutline, PanelSlotFrame());
    // What an upgrade slot takes, read while it is empty; its card covers it.
    Label(*root, "Label", "", Stretch(6.0f), 28.0f, engine::TextAnchor::MiddleCenter,
          look::kTextDim)
        .SetRaycastTarget(false);
    root->AddComponent<UICardSlot>();
    return root;
}

Tree BuildCardInfo() {
    Tree root = engine::GameObject::CreateDetached("CardInfo");
    engine::GameObject& popup = *root;
    SetPlace(popup, At({0.5f, 0.5f}, {}, {820.0f, 280.0f}));
    AddImage(popup, look::kTray, RoundedFill({820.0f, 280.0f}));
    Label(popup, "Name", "", Band(1.0f, -20.0f, 70.0f, 1.0f, 30.0f), 48.0f,
          engine::TextAnchor::MiddleLeft);
    Place text = Stretch(30.0f);
    text.size.y -= 80.0f;
    text.position.y = -40.0f;
    Label(popup, "Description", "", text, 34.0f, engine::TextAnchor::UpperLeft, look::kTextDim);
    // The popup rises into view; its start and end are set from the tapped card. It is
    // an interface object: its anchored position is what moves it.
    popup.AddChild("Show")
        .AddComponent<engine::EffectPlayer>()
        .Add<engine::AnchoredPositionFeedback>()
        .On(popup)
        .During(0.25f)
        .Via(engine::Curve::EaseOut);
    popup.AddComponent<CardInfo>();
    // Only to read: a press on the popup goes to what lies under it.
    popup.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    return root;
}

Tree BuildUpgradeButton() {
    Tree root = engine::GameObject::CreateDetached("UpgradeButton");
    engine::GameObject& button = *root;
    SetPlace(button, Stretch());
    AddImage(button, look::kButton, RoundedFill(look::kThumbButton));
    button.AddComponent<engine::Button>();
    Label(button, "Text", "升级", Stretch(), 56.0f);
    return root;
}

}  // namespace game::scene
