/*
 * Shows a popup with a card's name and description, plays its rise and destroys it on a later
 * press of Fire1. Init with a card reads the record and position and hands them to the other Init,
 * which finds the child components before ShowInfo fills them. ShowInfo also stores the current
 * frame for Update to compare against.
 */
#include "game/carriage/CardInfo.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/AnchoredPositionFeedback.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UICardDisplay.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

/// The popup rises from this far above the card to this far.
constexpr float kRiseFrom = 300.0f;
constexpr float kRiseTo = 400.0f;

std::string ShowPosition(engine::Vector2 pos) {
    char text[64];
    // Very large coordinates can exceed the buffer; snprintf then cuts the text at 63 characters.
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(pos.x),
                  static_cast<double>(pos.y));
    return text;
}

}  // namespace

CardInfo::CardInfo() {
    SetWantsUpdate(true);
}

void CardInfo::Init(const UICardDisplay& uICardDisplay) {
    const engine::RectTransform* rect = uICardDisplay.rectTransform.Get();
    const engine::Vector2 at = rect != nullptr ? rect->anchoredPosition() : engine::Vector2{};
    const CardPtr& record = uICardDisplay.card;
    // A card without a record gives a popup with empty texts.
    Init(record ? record->cardName : std::string(), record ? record->description : std::string(),
         at);
}

void CardInfo::Init(const std::string& cardName, const std::string& description,
                    engine::Vector2 targetPos) {
    nameText = ChildComponent<engine::Text>(gameObject(), "Name");
    descriptionText = ChildComponent<engine::Text>(gameObject(), "Description");
    showEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Show");
    ShowInfo(cardName, description, targetPos);
}

void CardInfo::ShowInfo(const std::string& cardName, const std::string& description,
                        engine::Vector2 targetPos) {
    if (nameText) {
        nameText->SetText(cardName);
    }
    if (descriptionText) {
        descriptionText->SetText(description);
    }
    engine::Debug::Log(ShowPosition(targetPos));
    if (engine::Scene* s = scene()) {
        shownFrame_ = s->frameCount();
    }
    engine::EffectPlayer* effect = showEffect.Get();
    auto* rise =
        effect != nullptr ? effect->GetFeedback<engine::AnchoredPositionFeedback>() : nullptr;
    // Without the effect or its position feedback the texts are still set, but the popup does not
    // move.
    if (rise == nullptr) {
        return;
    }
    // Always at the middle of the screen's width, above the card's height.
    rise->From({0.0f, targetPos.y + kRiseFrom}).To({0.0f, targetPos.y + kRiseTo});
    // The end points are set before the effect is initialised and played: a card at y = 50 gives a
    // rise from 350 to 450.
    effect->Initialization();
    effect->PlayFeedbacks();
}

void CardInfo::Update() {
    engine::Scene* s = scene();
    // The press that opened the popup may still count as down in the same frame and would close it
    // at once.
    if (s == nullptr || s->frameCount() == shownFrame_) {
        return;
    }
    if (s->Service<engine::EventSystem>().GetButtonDown("Fire1")) {
        s->Destroy(gameObject());
    }
}

// A clone must write to its own texts and play its own effect.
void CardInfo::RemapReferences(const engine::CloneMap& map) {
    map.Remap(nameText);
    map.Remap(descriptionText);
    map.Remap(showEffect);
}

}  // namespace game
