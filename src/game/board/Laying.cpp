// The rules of laying a card from a panel onto the board and the lay itself.

#include "game/board/Laying.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "game/board/BoardModel.h"
#include "game/record/CardIds.h"
#include "game/record/CarriageCard.h"

namespace game {

namespace {

/// The four cells that share an edge with a cell, in the order the cells are offered.
constexpr int kNextTo[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

// The sum of the column and row distances must be exactly 1: a diagonal neighbour gives 2 and the
// cell itself 0. Comparing floats for equality works because cells have whole-number coordinates.
bool AreNextTo(engine::Vector2 a, engine::Vector2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) == 1.0f;
}

}  // namespace

bool Laying::TailCell(engine::Vector2& tail) const {
    const PlayerCard* player = model_.player().get();
    // The tail is the last entry of the player's carriages, so their order matters. On false the
    // output is left as it was, and callers must not read it.
    if (player == nullptr || player->carriages.empty() || player->carriages.back() == nullptr) {
        return false;
    }
    tail = player->carriages.back()->pos;
    return true;
}

std::vector<engine::Vector2> Laying::CarriageCells() const {
    std::vector<engine::Vector2> cells;
    engine::Vector2 tail;
    if (!TailCell(tail)) {
        return cells;
    }
    // With the tail at column 3, row 2, the cells are tried as (2,2), (3,1), (3,3), (4,2), and
    // those not free are left out.
    for (const auto& offset : kNextTo) {
        const engine::Vector2 cell{tail.x + static_cast<float>(offset[0]),
                                   tail.y + static_cast<float>(offset[1])};
        if (model_.IsFree(cell)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

int Laying::DropReach() const {
    const PlayerCard* player = model_.player().get();
    // The condition groups as a whole before the choice, so a missing player gives 1.
    return player != nullptr && player->HaveUpgrade(ids::kChangJuLiZhuaGou) ? 2 : 1;
}

std::vector<engine::Vector2> Laying::DropCells(int reach) const {
    std::vector<engine::Vector2> cells;
    const PlayerCard* player = model_.player().get();
    if (player == nullptr) {
        return cells;
    }
    for (const auto& member : player->carriages) {
        if (member == nullptr) {
            continue;
        }
        // The loops walk a square and the test inside keeps the diamond: a reach of 1 tries 9
        // cells and keeps at most 5, a reach of 2 tries 25 and keeps at most 13. A negative reach
        // offers nothing.
        for (int i = -reach; i <= reach; ++i) {
            for (int j = -reach; j <= reach; ++j) {
                const engine::Vector2 cell{member->pos.x + static_cast<float>(i),
                                           member->pos.y + static_cast<float>(j)};
                // Only cells of the board: a card dropped beyond the edge would have no cell.
                if (std::abs(i) + std::abs(j) <= reach && model_.IsFree(cell)) {
                    cells.push_back(cell);
                }
            }
        }
    }
    return cells;
}

LayRefusal Laying::Refusal(const Card* card, engine::Vector2 cell) const {
    if (card == nullptr) {
        return LayRefusal::NoCard;
    }
    // The player's own card derives from CarriageCard, so it counts as a carriage here too.
    const bool carriage = dynamic_cast<const CarriageCard*>(card) != nullptr;
    if (carriage && BoardModel::IsTrainMember(*card, model_.player().get())) {
        return LayRefusal::InTrain;
    }
    if (!model_.IsFree(cell)) {
        return LayRefusal::CellTaken;
    }
    engine::Vector2 tail;
    // TailCell runs first, so tail is read only once it is set; a carriage without a train to join
    // is refused here. Other cards skip this test, and the reach used by DropCells is not checked
    // for them, so a caller has to hold to the offered cells itself.
    if (carriage && (!TailCell(tail) || !AreNextTo(cell, tail))) {
        return LayRefusal::NotAtTail;
    }
    return LayRefusal::None;
}

LayRefusal Laying::Lay(const CardPtr& card, engine::Vector2 cell) {
    if (const LayRefusal refusal = Refusal(card.get(), cell); refusal != LayRefusal::None) {
        return refusal;
    }
    Holdings& holdings = model_.holdings();
    // The spot is noted before anything changes, because the event must still name the slot after
    // Take has emptied it.
    const Holdings::Spot from = holdings.SpotOf(*card);
    card->pos = cell;
    card->status = CardStatus::Front;
    model_.Place(card);
    const auto carriage = As<CarriageCard>(card);
    // Couple is called for carriages alone, and its answer is only reported: the lay goes on
    // either way.
    const bool coupled = carriage != nullptr && model_.Couple(carriage);
    if (from) {
        // The player is passed so that an upgrade fitted to a carriage loses its effect on the
        // player's statistics. A card split off a stack has no spot and skips this.
        holdings.Take(*from.holder, from.kind, card, model_.player().get());
    }
    events_.push_back({card, from.holder, from.kind, from.slot, cell, coupled});
    return LayRefusal::None;
}

std::vector<LayEvent> Laying::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace game
