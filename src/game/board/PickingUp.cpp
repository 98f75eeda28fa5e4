// Where a broken card goes up into the train, and what the train's backpacks hold.

#include "game/board/PickingUp.h"

#include <utility>

#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"
#include "game/record/Saturating.h"

namespace game {

bool PickingUp::HasRoom(const CarriageCard& holder, const Card& card) const {
    // Air is empty space that only looked like a card: it never reaches a backpack.
    return card.id != ids::kAir && Is<BackpackCard>(holder) &&
           holdings_.IsOpen(holder, HoldingKind::Backpack) &&
           static_cast<bool>(holdings_.RoomFor(holder, card));
}

PackPlace PickingUp::PlaceFor(const Card& card, const PlayerCard& player) const {
    return FirstRoomInTrain(holdings_, card, player);
}

bool PickingUp::AnyFreeSlot(const PlayerCard& player) const {
    for (const auto& member : player.carriages) {
        if (member != nullptr && Is<BackpackCard>(*member) &&
            holdings_.FreeSlot(*member, HoldingKind::Backpack) >= 0) {
            return true;
        }
    }
    return false;
}

int PickingUp::CountHeld(const std::string& id, const PlayerCard& player) const {
    int number = 0;
    for (const auto& member : player.carriages) {
        if (member == nullptr || !Is<BackpackCard>(*member)) {
            continue;
        }
        for (const CardPtr& held : holdings_.SlotsOf(*member, HoldingKind::Backpack)) {
            // Matched by identifier, not by name as a stack is.
            if (held != nullptr && held->id == id) {
                number = SaturatingAdd(number, held->stackCount);
            }
        }
    }
    return number;
}

PackPlace PickingUp::PickUp(const CardPtr& card, const PlayerCard& player) {
    if (card == nullptr) {
        return {};
    }
    PackPlace place = PlaceFor(*card, player);
    if (!place) {
        return {};
    }
    place.intake = holdings_.TakeIn(*place.holder, card);
    if (!place) {
        return {};
    }
    events_.push_back({card, place.holder, place.intake.slot, place.intake.stacked});
    return place;
}

std::vector<PickUpEvent> PickingUp::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace game
