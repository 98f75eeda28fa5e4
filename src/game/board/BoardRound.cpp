// The board model's rounds: the sweep, gravity in the gravity zone, the countdown of the
// timed devices and their blasts.

#include <cstdlib>

#include "game/board/BoardModel.h"
#include "game/record/ApparatusCard.h"
#include "game/record/CardIds.h"
#include "game/record/ObjectCard.h"
#include "game/record/Rules.h"
#include "game/record/Saturating.h"

namespace game {

namespace {

/// How much wear a blast takes off every object card it reaches.
constexpr int kBlastWear = 3;
/// Hit points a blast takes from the player.
constexpr int kBlastDamage = 10;

}  // namespace

void BoardModel::NextRound() {
    ++rounds_;
    // The marks are read afresh after each act: an act may mark or clear any cell.
    for (std::size_t cell = active_.NextFrom(0); cell != ActiveCells::kNone;
         cell = active_.NextFrom(cell + 1)) {
        const auto width = static_cast<std::size_t>(grid_.width());
        // Not copied: a round action may clear this cell, but a record with subscribers
        // is also held by its view, which lives at least to the end of the frame.
        Card* card = grid_.At(static_cast<int>(cell % width), static_cast<int>(cell / width)).get();
        if (card != nullptr) {
            card->RoundAction.Raise();
        }
    }
}

void BoardModel::ActOnRound(const CardPtr& card, const PlayerCard* player) {
    if (card == nullptr) {
        return;
    }
    Fall(card, player);
    Countdown(card);
}

bool BoardModel::FallsInRounds(const Card& card) {
    return card.pos.y > rules::kGravityRow && card.HasGravity();
}

bool BoardModel::CountsDown(const Card& card) {
    // Face-down devices neither count down nor go off.
    if (card.status == CardStatus::Back || !Is<ApparatusCard>(card)) {
        return false;
    }
    return card.id == ids::kBaoZhaZhuangZhi || card.id == ids::kBaoZhaZhuangZhi2 ||
           card.id == ids::kZhongLiZhaDan;
}

void BoardModel::Fall(const CardPtr& card, const PlayerCard* player) {
    if (!FallsInRounds(*card)) {
        return;
    }
    // The train falls as one when all of it hangs free, on the player's turn: a member
    // falling on its own would break it apart.
    if (IsTrainMember(*card, player)) {
        if (card.get() == player && TrainUnsupported(*player)) {
            FallTrain(*player);
        }
        return;
    }
    const engine::Vector2 below = card->pos + engine::Vector2::down();
    if (below.y >= 0.0f && At(below.x, below.y) == nullptr) {
        Move(card, below);
    }
}

void BoardModel::Countdown(const CardPtr& card) {
    if (!CountsDown(*card)) {
        return;
    }
    const auto device = std::static_pointer_cast<ApparatusCard>(card);
    const bool diamond = device->id != ids::kZhongLiZhaDan;
    device->countdown = SaturatingSub(device->countdown, 1);
    if (device->countdown > 0) {
        return;
    }
    // Read once: a reached card's redraw may change the grid around the device.
    const engine::Vector2 centre = device->pos;
    events_.push_back({BoardChange::Blasted, card, centre, centre});
    if (blastRecords_ != nullptr) {
        blastRecords_->push_back({card, centre, {}});
    }
    if (diamond) {
        BlastDiamond(centre, device->range);
    } else {
        BlastColumn(centre, device->range);
    }
    Remove(centre);
}

void BoardModel::HitCell(float x, float y) {
    if (!grid_.exists()) {
        return;
    }
    // Beyond the board's edge the edge cell is looked up again.
    const int cellX = ClampToGrid(x, grid_.width());
    const int cellY = ClampToGrid(y, grid_.height());
    const CardPtr hit = grid_.At(cellX, cellY);
    if (blastRecords_ != nullptr && !blastRecords_->empty()) {
        blastRecords_->back().cells.push_back(
            {static_cast<float>(cellX), static_cast<float>(cellY)});
    }
    if (const auto object = As<ObjectCard>(hit)) {
        object->status = CardStatus::Front;
        // Turned up, it may fall in this very round when the sweep has yet to reach it.
        MarkCell(cellX, cellY);
        object->excavationCount = SaturatingSub(object->excavationCount, kBlastWear);
        Uncover(object);
    } else if (const auto player = As<PlayerCard>(hit)) {
        player->ChangeHP(-kBlastDamage);
    }
    // Carriages and empty cells are not touched.
}

void BoardModel::BlastDiamond(engine::Vector2 centre, int range) {
    // Every cell whose offsets from the centre add up to 1 … range, column offsets outermost.
    for (int i = -range; i <= range; ++i) {
        for (int j = -range; j <= range; ++j) {
            if ((i == 0 && j == 0) || std::abs(i) + std::abs(j) > range) {
                continue;
            }
            HitCell(centre.x + static_cast<float>(i), centre.y + static_cast<float>(j));
        }
    }
}

void BoardModel::BlastColumn(engine::Vector2 centre, int range) {
    // The `range` cells below the centre in its own column, nearest first.
    for (int i = 1; i <= range; ++i) {
        HitCell(centre.x, centre.y - static_cast<float>(i));
    }
}

}  // namespace game
