// The board model's train: who rides in it, whether it hangs free, and its fall.

#include <algorithm>

#include "game/board/BoardModel.h"
#include "game/record/Rules.h"

namespace game {

bool BoardModel::IsTrainMember(const Card& card, const PlayerCard* player) {
    if (player == nullptr) {
        return false;
    }
    if (&card == player) {
        return true;
    }
    return std::any_of(
        player->carriages.begin(), player->carriages.end(),
        [&card](const std::shared_ptr<CarriageCard>& member) { return member.get() == &card; });
}

bool BoardModel::TrainUnsupported(const PlayerCard& player) const {
    if (!(player.pos.y > rules::kGravityRow)) {
        return false;
    }
    for (const auto& member : player.carriages) {
        if (member == nullptr) {
            continue;
        }
        if (member->pos.y <= 0.0f) {
            return false;  // the board's edge holds the train
        }
        const CardPtr above = At(member->pos.x, member->pos.y - 1.0f);
        if (above != nullptr && !IsTrainMember(*above, &player)) {
            return false;  // the train hangs from it
        }
    }
    return true;
}

void BoardModel::FallTrain(const PlayerCard& player) {
    // Every member leaves its cell first, then all take their new ones: a member dropping
    // into the cell the one ahead of it has left is then never cleared by it.
    for (const auto& member : player.carriages) {
        if (member != nullptr) {
            RemoveIfHeld(member, member->pos);
        }
    }
    for (const auto& member : player.carriages) {
        if (member == nullptr) {
            continue;
        }
        const engine::Vector2 from = member->pos;
        member->pos = from + engine::Vector2::down();
        Place(member);
        events_.push_back({BoardChange::Moved, member, from, member->pos});
    }
}

}  // namespace game
