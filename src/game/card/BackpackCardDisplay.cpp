// A carriage with a store of cards: its click toggles its backpack panel, and it takes
// cards up into that panel.

#include "game/card/BackpackCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/record/CardIds.h"

namespace game {

void BackpackCardDisplay::Init() {
    CarriageCardDisplay::Init();
    backpackCard = std::dynamic_pointer_cast<BackpackCard>(carriageCard);
}

void BackpackCardDisplay::OnClick() {
    BackpackDisplay* panel = backpackDisplay.Get();
    if (panel == nullptr) {
        return;
    }
    panel->SwitchCarriageActive();
    // Drawn above the other panels.
    panel->gameObject().SetAsLastSibling();
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
}

bool BackpackCardDisplay::CanPickUp(const CardDisplay& cardDisplay) const {
    if (backpackCard == nullptr) {
        return false;
    }
    // Air is empty space that only looked like a card: it never reaches a panel.
    if (cardDisplay.card != nullptr && cardDisplay.card->id == ids::kAir) {
        return false;
    }
    if (backpackCard->SlotNum() < backpackCard->slotMax) {
        return true;
    }
    // Full: only a stack of the same card with room left can take it.
    const BackpackDisplay* panel = backpackDisplay.Get();
    return panel != nullptr && cardDisplay.card != nullptr &&
           panel->CanStackSlot(*cardDisplay.card) != nullptr;
}

void BackpackCardDisplay::PickUpObject(CardDisplay& cardDisplay) {
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
    if (BackpackDisplay* panel = backpackDisplay.Get()) {
        panel->CardIntoBackpack(cardDisplay.card);
    }
}

void BackpackCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CarriageCardDisplay::RemapReferences(map);
    map.Remap(backpackDisplay);
}

}  // namespace game
