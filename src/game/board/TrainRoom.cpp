/*
 * Walks the train's carriages in order and returns the first open backpack with the kind of room
 * asked for, or an empty PackPlace when the card is air or nothing fits.
 */
#include "game/board/TrainRoom.h"

#include "game/record/BackpackCard.h"
#include "game/record/CardIds.h"

namespace game {

PackPlace FirstRoomInTrain(const Holdings& holdings, const Card& card, const PlayerCard& player,
                           TrainRoom room) {
    // Air is empty space that only looked like a card: it never reaches a backpack.
    if (card.id == ids::kAir) {
        return {};
    }
    for (const auto& member : player.carriages) {
        if (member == nullptr || member.get() == &card || !Is<BackpackCard>(*member) ||
            !holdings.IsOpen(*member, HoldingKind::Backpack)) {
            continue;
        }
        // A bare free slot is wrapped as an unstacked Intake, so both kinds of search end in the
        // same test below.
        const Holdings::Intake intake =
            room == TrainRoom::StackFirst
                ? holdings.RoomFor(*member, card)
                : Holdings::Intake{holdings.FreeSlot(*member, HoldingKind::Backpack), false};
        if (intake) {
            return {member.get(), intake};
        }
    }
    return {};
}

}  // namespace game
