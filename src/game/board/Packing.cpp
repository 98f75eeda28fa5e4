// The rules of packing a carriage and the pack itself.

#include "game/board/Packing.h"

#include <algorithm>
#include <utility>

#include "game/record/BackpackCard.h"

namespace game {

bool Packing::IsEmpty(const CarriageCard& carriage) {
    // The cast gives null for a carriage that is no backpack, and null counts as empty here; a
    // backpack is empty only when SlotNum() is 0.
    const auto* backpack = dynamic_cast<const BackpackCard*>(&carriage);
    return backpack == nullptr || backpack->SlotNum() == 0;
}

bool Packing::InTrain(const Card& card, const PlayerCard& player) {
    // Members are matched by address, so another record with the same identifier does not count as
    // riding in the train.
    return std::any_of(player.carriages.begin(), player.carriages.end(),
                       [&card](const auto& member) { return member.get() == &card; });
}

PackPlace Packing::PlaceFor(const Card& card, const PlayerCard& player) const {
    return FirstRoomInTrain(holdings_, card, player);
}

PackRefusal Packing::Refusal(const CarriageCard& carriage, const PlayerCard& player) const {
    if (!IsEmpty(carriage)) {
        return PackRefusal::NotEmpty;
    }
    // The player's record can stand among its own carriages, where InTrain alone would accept it,
    // so it is ruled out by address first.
    if (&carriage == &player || !InTrain(carriage, player)) {
        return PackRefusal::NotInTrain;
    }
    return PlaceFor(carriage, player) ? PackRefusal::None : PackRefusal::NoRoom;
}

PackRefusal Packing::Pack(const std::shared_ptr<CarriageCard>& carriage, const PlayerCard& player) {
    // The null test must stay first, since the tests after it dereference the carriage. Membership
    // is refused here, the reverse of Refusal, which wants a member.
    if (carriage == nullptr || &*carriage == &player || InTrain(*carriage, player)) {
        return PackRefusal::NotInTrain;
    }
    if (!IsEmpty(*carriage)) {
        return PackRefusal::NotEmpty;
    }
    const PackPlace place = PlaceFor(*carriage, player);
    if (!place || !holdings_.TakeIn(*place.holder, carriage)) {
        return PackRefusal::NoRoom;
    }
    // Reached only once TakeIn has accepted the card, so a refused pack leaves no event.
    events_.push_back({carriage, place.holder, place.intake.slot, place.intake.stacked});
    return PackRefusal::None;
}

std::vector<PackEvent> Packing::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace game
