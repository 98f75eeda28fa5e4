// An interface slot: what it takes, and telling its panel as cards come and go.

#include "game/ui/UICardSlot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CarriageDisplay.h"
#include "game/ui/UICardDisplay.h"

namespace game {

bool UICardSlot::CanUseCardType(const UICardDisplay& uICardDisplay) const {
    return !HasCard() && Limit().Takes(uICardDisplay.card.get());
}

bool UICardSlot::Add(UICardDisplay& uiCard) {
    if (!Hold(uiCard)) {
        return false;
    }
    if (CarriageDisplay* panel = carriageDisplay.Get()) {
        panel->CardCame(uiCard.card);
    }
    return true;
}

bool UICardSlot::Hold(UICardDisplay& uiCard) {
    if (HasCard()) {
        engine::Debug::LogError("槽位重复");
        return false;
    }
    cardDisplay = &uiCard;
    uiCard.uiCardSlot = this;

    // Under the slot, at its origin.
    if (auto* rect = uiCard.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetParent(&gameObject(), true);
        rect->SetAnchoredPosition(engine::Vector2::zero());
    } else {
        uiCard.gameObject().SetParent(&gameObject(), true);
    }
    uiCard.transform().SetLocalPosition(engine::Vector3::zero());
    return true;
}

void UICardSlot::Remove(UICardDisplay& uiCard, bool isDestory) {
    // A card split off a stack still names the slot that now holds the rest of the stack:
    // taking it out leaves that card and its record where they are.
    if (!HasCard() || cardDisplay.Get() == &uiCard) {
        if (CarriageDisplay* panel = carriageDisplay.Get()) {
            panel->CardWent(uiCard.card);
        } else {
            engine::Debug::LogError("未知类型容器");
        }
        cardDisplay = nullptr;
    }
    // The card keeps its uiCardSlot: it names the slot it was last added to.
    if (isDestory) {
        if (engine::Scene* s = uiCard.scene()) {
            s->Destroy(uiCard.gameObject());
        }
    }
}

void UICardSlot::Release(const UICardDisplay& uiCard) {
    if (cardDisplay.Get() == &uiCard) {
        cardDisplay = nullptr;
    }
}

void UICardSlot::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cardDisplay);
    map.Remap(carriageDisplay);
}

}  // namespace game
