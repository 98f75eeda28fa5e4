// A carriage with a store of cards: its click toggles its backpack panel.

#include "game/card/BackpackCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/carriage/BackpackDisplay.h"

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

void BackpackCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CarriageCardDisplay::RemapReferences(map);
    map.Remap(backpackDisplay);
}

}  // namespace game
