// The board model's player: its statistics, the train's coupling and the hover engine's
// put-off fall.

#include <algorithm>
#include <utility>

#include "game/board/BoardModel.h"
#include "game/record/CardIds.h"

namespace game {

namespace {

/// What a fuel tank in the train adds to the fuel limit.
constexpr int kFuelTankLimit = 50;

}  // namespace

void BoardModel::SeatPlayer(std::shared_ptr<PlayerCard> record) {
    UnseatPlayer();
    player_ = std::move(record);
    hoverHeld_ = false;
    if (player_ != nullptr) {
        player_->carriages.clear();
    }
}

void BoardModel::UnseatPlayer() {
    if (player_ != nullptr) {
        player_->carriages.clear();
    }
    player_ = nullptr;
    hoverHeld_ = false;
}

PlayerStatistics BoardModel::Statistics() const {
    if (player_ == nullptr) {
        return {};
    }
    const PlayerCard& p = *player_;
    return {p.fuel,    p.fuelLimit,       p.fuelConsumption, p.hp,
            p.hpLimit, p.excavationDepth, p.detectionRange};
}

void BoardModel::RestoreStatistics(const PlayerStatistics& statistics) {
    if (player_ == nullptr) {
        return;
    }
    PlayerCard& p = *player_;
    p.fuel = statistics.fuel;
    p.fuelLimit = statistics.fuelLimit;
    p.fuelConsumption = statistics.fuelConsumption;
    p.hp = statistics.hp;
    p.hpLimit = statistics.hpLimit;
    p.excavationDepth = statistics.excavationDepth;
    p.detectionRange = statistics.detectionRange;
}

void BoardModel::PayDig() {
    if (player_ != nullptr) {
        player_->Excavation();
    }
}

void BoardModel::ChangeFuel(int num) {
    if (player_ != nullptr) {
        player_->ChangeFuel(num);
    }
}

void BoardModel::ChangeHP(int num) {
    if (player_ != nullptr) {
        player_->ChangeHP(num);
    }
}

void BoardModel::ChangeFuelLimit(int num) {
    if (player_ != nullptr) {
        player_->ChangeFuelLimit(num);
    }
}

bool BoardModel::Couple(const std::shared_ptr<CarriageCard>& carriage) {
    if (player_ == nullptr || carriage == nullptr) {
        return false;
    }
    auto& train = player_->carriages;
    if (std::find(train.begin(), train.end(), carriage) != train.end()) {
        return false;
    }
    train.push_back(carriage);
    events_.push_back({BoardChange::Coupled, carriage, carriage->pos, carriage->pos});
    if (carriage->id == ids::kRanLiaoShi) {
        player_->ChangeFuelLimit(kFuelTankLimit);
    }
    return true;
}

bool BoardModel::Uncouple(const CarriageCard& carriage) {
    if (player_ == nullptr || &carriage == player_.get()) {
        return false;
    }
    auto& train = player_->carriages;
    const auto at = std::find_if(train.begin(), train.end(), [&carriage](const auto& member) {
        return member.get() == &carriage;
    });
    if (at == train.end()) {
        return false;
    }
    const std::shared_ptr<CarriageCard> leaving = *at;
    if (leaving->id == ids::kRanLiaoShi) {
        // The fuel stays as it is, even above the lowered limit.
        player_->ChangeFuelLimit(-kFuelTankLimit);
    }
    engine::Vector2 hole = leaving->pos;
    const auto index = at - train.begin();
    train.erase(at);
    events_.push_back({BoardChange::Uncoupled, leaving, hole, hole});
    // Each member behind moves into the cell of the one that was ahead of it. By index:
    // the list is the record's own.
    for (auto k = static_cast<std::size_t>(index); k < train.size(); ++k) {
        const std::shared_ptr<CarriageCard> member = train[k];
        if (member == nullptr) {
            continue;
        }
        const engine::Vector2 left = member->pos;
        Move(member, hole);
        hole = left;
    }
    return true;
}

bool BoardModel::TrainFalls() {
    if (player_ == nullptr || !TrainUnsupported(*player_)) {
        return false;
    }
    // The hover engine puts each fall off by one check.
    if (player_->HaveUpgrade(ids::kYunMuFaDongJi) && !hoverHeld_) {
        hoverHeld_ = true;
        return false;
    }
    hoverHeld_ = false;
    return true;
}

}  // namespace game
