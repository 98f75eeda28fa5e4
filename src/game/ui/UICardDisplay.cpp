// An interface card: binding its parts, its glide into place and its stack count.

#include "game/ui/UICardDisplay.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/record/Saturating.h"
#include "game/ui/CarriageDisplay.h"
#include "game/ui/UICardSlot.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

constexpr float kNameSize = 28.0f;

/// Characters, not bytes: every byte that does not continue a UTF-8 sequence.
std::size_t Glyphs(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

/// The name on one line of the strip: a long name is set smaller rather than wrapped.
void ShowName(engine::Text& label, const std::string& name, float width) {
    const std::size_t glyphs = Glyphs(name);
    const float fits =
        glyphs > 0 && width > 0.0f ? (width - 8.0f) / static_cast<float>(glyphs) : kNameSize;
    label.SetFontSize(std::min(kNameSize, fits));
    label.SetText(name);
}

}  // namespace

UICardDisplay::UICardDisplay() {
    // The long press is timed every frame.
    SetWantsUpdate(true);
}

void UICardDisplay::Init() {
    const engine::GameObject& root = gameObject();
    moveEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Move");
    shakeEffect = ChildComponent<engine::EffectPlayer>(root, "Effect/Shake");
    rectTransform = root.GetComponent<engine::RectTransform>();
    canvasGroup = root.GetComponent<engine::CanvasGroup>();
    stackText = ChildComponent<engine::Text>(root, "StackNum");
    front = ChildComponent<engine::Image>(root, "Front");
    textBackground_ = root.Find("TextBG");
    if (auto* name = ChildComponent<engine::Text>(root, "NameStrip/Name"); name && card) {
        ShowName(*name, card->cardName, rectTransform ? rectTransform->sizeDelta().x : 0.0f);
    }
    // A record without a picture keeps the template's.
    if (card != nullptr && card->frontSprite != nullptr && front) {
        front->SetSprite(card->frontSprite);
    }
}

void UICardDisplay::MoveTo(engine::Vector2 pos) {
    engine::EffectPlayer* effect = moveEffect.Get();
    auto* glide =
        effect != nullptr ? effect->GetFeedback<engine::AnchoredPositionFeedback>() : nullptr;
    if (glide == nullptr) {
        // A template without a glide still puts the card where it was sent.
        if (rectTransform) {
            rectTransform->SetAnchoredPosition(pos);
        }
        return;
    }
    glide->end = pos;
    effect->Initialization();
    effect->PlayFeedbacks();
}

void UICardDisplay::AddStack(int num) {
    if (card == nullptr) {
        return;
    }
    card->stackCount = SaturatingAdd(card->stackCount, num);
    const int count = card->stackCount;
    const bool showCount = count > 1;
    if (engine::GameObject* badge = textBackground_.Get()) {
        badge->SetActive(showCount);
    }
    if (stackText) {
        stackText->SetText(showCount ? std::to_string(count) : std::string());
    }
    if (count > 0) {
        return;
    }
    if (UICardSlot* slot = uiCardSlot.Get()) {
        slot->Remove(*this, false);
    }
    if (engine::Scene* s = scene()) {
        s->Destroy(gameObject());
    }
}

void UICardDisplay::OnDestroy() {
    engine::Scene* s = scene();
    if (s == nullptr || s->tearingDown()) {
        return;
    }
    // A card lost while it is dragged (a death's losses) takes its drop slots with it.
    if (isDrage) {
        ClearDropSlots();
    }
    // A card destroyed while its slot still holds it leaves the slot's records too, so
    // that they keep one entry per occupied slot.
    UICardSlot* slot = uiCardSlot.Get();
    if (slot == nullptr || slot->cardDisplay.Get() != this) {
        return;
    }
    slot->Remove(*this, false);
}

void UICardDisplay::RemapReferences(const engine::CloneMap& map) {
    map.Remap(front);
    map.Remap(moveEffect);
    map.Remap(shakeEffect);
    map.Remap(canvasGroup);
    map.Remap(rectTransform);
    map.Remap(stackText);
    map.Remap(backpackDisplay);
    map.Remap(uiCardSlot);
    map.Remap(textBackground_);
}

}  // namespace game
