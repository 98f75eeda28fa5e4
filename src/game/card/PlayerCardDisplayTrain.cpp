// The player's train of carriages: leaving it, taking cards up into its backpacks, and
// the questions crafting asks of them.

#include "game/board/PickingUp.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"

namespace game {

void PlayerCardDisplay::RemoveCarriage(CarriageCardDisplay& carriageCardDisplay) {
    CardManager* board = CardManager::instance;
    const CarriageCard* record = carriageCardDisplay.carriageCard.get();
    // Only members leave; the player never does.
    if (board == nullptr || playerCard == nullptr || record == nullptr ||
        &carriageCardDisplay == this) {
        return;
    }
    board->UncoupleCarriage(*record);
}

BackpackCardDisplay* PlayerCardDisplay::BackpackViewOf(const CarriageCard& member) const {
    for (const auto& memberRef : carriageCardDisplays()) {
        auto* backpack = dynamic_cast<BackpackCardDisplay*>(memberRef.Get());
        if (backpack != nullptr && backpack->carriageCard.get() == &member) {
            return backpack;
        }
    }
    return nullptr;
}

void PlayerCardDisplay::PickUp(CardDisplay& cardDisplay) {
    CardManager* board = CardManager::instance;
    if (board == nullptr || playerCard == nullptr || cardDisplay.card == nullptr) {
        return;
    }
    PickingUp& pickingUp = board->model().pickingUp();
    const PackPlace place = pickingUp.PlaceFor(*cardDisplay.card, *playerCard);
    const BackpackCardDisplay* holder = place ? BackpackViewOf(*place.holder) : nullptr;
    if (holder == nullptr || holder->card == nullptr) {
        return;
    }
    // The picked card glides onto the backpack, but the cell stays the backpack's: a
    // card on its way into a panel must not take a train member's place in the grid.
    board->TakeCardOff(cardDisplay.card, holder->card->pos);
    pickingUp.PickUp(cardDisplay.card, *playerCard);
    for (const PickUpEvent& picked : pickingUp.TakeEvents()) {
        if (BackpackCardDisplay* backpack = BackpackViewOf(*picked.holder)) {
            backpack->ShowPickedUp({picked.slot, picked.stacked}, picked.card);
        }
    }
}

bool PlayerCardDisplay::AllCanPickUp(const CardDisplay& cardDisplay) const {
    const CardManager* board = CardManager::instance;
    return board != nullptr && playerCard != nullptr && cardDisplay.card != nullptr &&
           static_cast<bool>(board->model().pickingUp().PlaceFor(*cardDisplay.card, *playerCard));
}

bool PlayerCardDisplay::AllHaveSlot() const {
    const CardManager* board = CardManager::instance;
    return board != nullptr && playerCard != nullptr &&
           board->model().pickingUp().AnyFreeSlot(*playerCard);
}

int PlayerCardDisplay::GetCardHaveNumber(const Card& wanted) const {
    const CardManager* board = CardManager::instance;
    return board != nullptr && playerCard != nullptr
               ? board->model().pickingUp().CountHeld(wanted.id, *playerCard)
               : 0;
}

}  // namespace game
