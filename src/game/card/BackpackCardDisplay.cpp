// A carriage with a store of cards: its click toggles its backpack panel, and it takes
// cards up into that panel.

#include "game/card/BackpackCardDisplay.h"

#include "engine/fx/EffectPlayer.h"
#include "game/card/CardManager.h"
#include "game/carriage/BackpackDisplay.h"

namespace game {

void BackpackCardDisplay::Init() {
    CarriageCardDisplay::Init();
    // Stays null when the carriage's record is not a backpack; CanPickUp then answers false.
    backpackCard = std::dynamic_pointer_cast<BackpackCard>(carriageCard);
}

void BackpackCardDisplay::OnClick() {
    // The panel is fetched anew on each use and may be absent; a click then does nothing, not even
    // the effect.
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
    const CardManager* board = CardManager::instance;
    // The null tests come first because HasRoom takes both records by reference. The rule itself
    // is left to the model.
    return board != nullptr && backpackCard != nullptr && cardDisplay.card != nullptr &&
           board->model().pickingUp().HasRoom(*backpackCard, *cardDisplay.card);
}

void BackpackCardDisplay::PickUpObject(CardDisplay& cardDisplay) {
    // Unlike a click, the effect plays here even when there is no panel to take the card.
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
    if (BackpackDisplay* panel = backpackDisplay.Get()) {
        panel->CardIntoBackpack(cardDisplay.card);
    }
}

// The slot has already been chosen by the caller: the intake is handed on to the panel as it is,
// with no search for room here.
void BackpackCardDisplay::ShowPickedUp(const Holdings::Intake& intake, const CardPtr& record) {
    if (pickEffect) {
        pickEffect->PlayFeedbacks();
    }
    if (BackpackDisplay* panel = backpackDisplay.Get()) {
        panel->ShowTakenIn(intake, record);
    }
}

void BackpackCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CarriageCardDisplay::RemapReferences(map);
    // The panel reference goes through the clone map too, after the base class has remapped its
    // own, so that a cloned carriage can refer to its cloned panel.
    map.Remap(backpackDisplay);
}

}  // namespace game
