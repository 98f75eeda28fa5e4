// Cards moving between the stores' slots: a drag from slot to slot, and a split card's
// way back.

#include "game/board/Moving.h"

#include <cstddef>
#include <utility>

#include "game/board/TrainRoom.h"

namespace game {

// The holder is tested before it is dereferenced. A store that was never opened has no slots, so
// every index fails for it.
bool Moving::IsSlot(const Holdings::Spot& home) const {
    return home && home.slot >= 0 &&
           home.slot < static_cast<int>(holdings_.SlotsOf(*home.holder, home.kind).size());
}

CardPtr Moving::HeldAt(const Holdings::Spot& home) const {
    // Nothing is checked here: call it only after IsSlot has accepted the spot. The pointer is
    // returned by value and so outlasts a change to the slot.
    return holdings_.SlotsOf(*home.holder, home.kind)[static_cast<std::size_t>(home.slot)];
}

bool Moving::IntoBackpack(const CardPtr& card, const CarriageCard& holder, ReturnWay way,
                          const Holdings::Intake& room) {
    const bool taken = room.stacked
                           ? holdings_.Restack(holder, room.slot, card->stackCount)
                           : holdings_.Put(holder, HoldingKind::Backpack, room.slot, card, nullptr);
    if (!taken) {
        return false;
    }
    // Reached only when the store accepted the card, so the views never hear of a return that did
    // not happen.
    returns_.push_back({card, way, &holder, HoldingKind::Backpack, room.slot, room.stacked});
    return true;
}

bool Moving::BackHome(const CardPtr& card, const Holdings::Spot& home, PlayerCard* player) {
    // Read before the store changes, since after a Put the slot is occupied in either case. A card
    // of 1 coming home to a rest of 4 makes 5, even where the limit is 4.
    const bool stacked = HeldAt(home) != nullptr;
    const bool taken = stacked
                           ? holdings_.Restack(*home.holder, home.slot, card->stackCount, home.kind)
                           : holdings_.Put(*home.holder, home.kind, home.slot, card, player);
    if (taken) {
        returns_.push_back({card, ReturnWay::BackHome, home.holder, home.kind, home.slot, stacked});
    }
    return taken;
}

bool Moving::ReturnSplit(const CardPtr& card, const Holdings::Spot& home, PlayerCard* player) {
    // IsSlot has to pass before HeldAt is called below, and a card still in a slot is refused so
    // that it is not held twice.
    if (card == nullptr || holdings_.SpotOf(*card) || !IsSlot(home)) {
        return false;
    }
    const CardPtr held = HeldAt(home);
    if (held != nullptr && !held->canStack) {
        return false;  // nothing to put it onto, and the slot is taken
    }
    // Only a backpack split looks for other room; one from an upgrade slot goes straight back to
    // its stack.
    if (home.kind == HoldingKind::Backpack) {
        const Holdings::Intake own = holdings_.RoomFor(*home.holder, *card);
        if (own && IntoBackpack(card, *home.holder, ReturnWay::OwnBackpack, own)) {
            return true;
        }
        const PackPlace place =
            player != nullptr ? FirstRoomInTrain(holdings_, *card, *player, TrainRoom::FreeSlot)
                              : PackPlace{};
        if (place && IntoBackpack(card, *place.holder, ReturnWay::TrainBackpack, place.intake)) {
            return true;
        }
    }
    // This last way finds a place: the slot is known to exist, and it is either empty, so Put
    // takes the card, or holds a card that stacks, so Restack does.
    return BackHome(card, home, player);
}

MoveRefusal Moving::Refusal(const Card* card, const Holdings::Spot& from, const Holdings::Spot& to,
                            const SlotLimit& limit) const {
    if (card == nullptr) {
        return MoveRefusal::NoCard;
    }
    // Each IsSlot test guards the HeldAt call that follows it, so the order of the refusals also
    // keeps the indexing in range.
    if (!IsSlot(from) || HeldAt(from).get() != card) {
        return MoveRefusal::NotHeld;
    }
    if (!IsSlot(to)) {
        return MoveRefusal::NoSlot;
    }
    if (HeldAt(to) != nullptr) {
        return MoveRefusal::SlotTaken;
    }
    return limit.Takes(card) ? MoveRefusal::None : MoveRefusal::WrongKind;
}

MoveRefusal Moving::Move(const CardPtr& card, const Holdings::Spot& from, const Holdings::Spot& to,
                         const SlotLimit& limit, PlayerCard* player) {
    if (const MoveRefusal refusal = Refusal(card.get(), from, to, limit);
        refusal != MoveRefusal::None) {
        return refusal;
    }
    // Take goes before Put so that the card is not in two slots at once, and an upgrade's old
    // effect is gone before the new one is added. Refusal has already shown the target slot to
    // exist and be empty, which is why the answer of Put is not tested.
    holdings_.Take(*from.holder, from.kind, card, player);
    holdings_.Put(*to.holder, to.kind, to.slot, card, player);
    moves_.push_back({card, from, to});
    return MoveRefusal::None;
}

std::vector<ReturnEvent> Moving::TakeReturns() {
    // The exchange hands over the list and leaves an empty one, so each return is reported once.
    return std::exchange(returns_, {});
}

std::vector<MoveEvent> Moving::TakeMoves() {
    return std::exchange(moves_, {});
}

}  // namespace game
