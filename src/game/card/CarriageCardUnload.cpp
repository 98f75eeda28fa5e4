// Unloading a carriage: a long press takes it out of the train and packs it, as a card,
// into a backpack of the train with room.

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/record/BackpackCard.h"
#include "game/ui/NoticeLine.h"

namespace game {

namespace {

PlayerCardDisplay* Train() {
    CardManager* board = CardManager::instance;
    return board != nullptr ? board->playerDisplay.Get() : nullptr;
}

bool InTrain(const PlayerCardDisplay& train, const CarriageCardDisplay& carriage) {
    const auto& members = train.carriageCardDisplays();
    return std::find(members.begin(), members.end(), &carriage) != members.end();
}

bool Neighbours(engine::Vector2 a, engine::Vector2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) == 1.0f;
}

/// A carriage on its way into a backpack closes its panel: nothing would own it on screen.
void ClosePanelOf(CarriageCardDisplay& carriage) {
    if (auto* backpack = dynamic_cast<BackpackCardDisplay*>(&carriage)) {
        if (BackpackDisplay* panel = backpack->backpackDisplay.Get()) {
            panel->Close();
        }
    }
}

}  // namespace

void CarriageCardDisplay::UnloadCarriage() {
    PlayerCardDisplay* train = Train();
    const bool member = train != nullptr && InTrain(*train, *this);
    // A backpack is only packed empty.
    if (const auto backpack = As<BackpackCard>(card);
        backpack != nullptr && backpack->SlotNum() > 0) {
        if (shakeEffect) {
            shakeEffect->PlayFeedbacks();
        }
        PostNotice(scene(), NoticeReason::CarriageNotEmpty);
        return;
    }
    if (!member || isUnloading_) {
        return;
    }
    if (shakeEffect) {
        shakeEffect->PlayFeedbacks();
    }
    StartCoroutine(PickUpCard());
}

bool CarriageCardDisplay::TrainHasRoomFor() const {
    PlayerCardDisplay* train = Train();
    if (train == nullptr) {
        return false;
    }
    // An empty backpack is no room for itself.
    const auto members = train->carriageCardDisplays();
    return std::any_of(
        members.begin(), members.end(), [this](const engine::Ref<CarriageCardDisplay>& memberRef) {
            const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(memberRef.Get());
            return backpack != nullptr && backpack != this && backpack->CanPickUp(*this);
        });
}

engine::Routine CarriageCardDisplay::PickUpCard() {
    isUnloading_ = true;
    const engine::Vector2 left = card->pos;
    while (shakeEffect && shakeEffect->enabled()) {
        co_await engine::WaitFrame{};
    }
    PlayerCardDisplay* train = Train();
    if (train == nullptr || !TrainHasRoomFor()) {
        isUnloading_ = false;
        co_return;
    }
    // Where the last member stands now: once the train has closed up, that cell is free
    // next to the new tail.
    lastCellBefore_ = train->carriageCardDisplays().back()->card->pos;
    train->RemoveCarriage(*this);
    ClosePanelOf(*this);
    co_await engine::WaitSeconds{0.5f};

    // Asked again: a dig's pick-up may have filled the backpacks in the meantime, and a
    // carriage without room is not lost.
    train = Train();
    CardManager* board = CardManager::instance;
    if (train == nullptr || board == nullptr || !train->AllCanPickUp(*this)) {
        RejoinTrain(left);
        isUnloading_ = false;
        co_return;
    }
    // The member that closed up into this cell keeps it.
    train->PickUp(*this);
    co_await engine::WaitSeconds{0.1f};
    SetHide();
    CardDestroy();
}

void CarriageCardDisplay::RejoinTrain(engine::Vector2 left) {
    PlayerCardDisplay* train = Train();
    CardManager* board = CardManager::instance;
    const auto members = train != nullptr ? train->carriageCardDisplays()
                                          : std::vector<engine::Ref<CarriageCardDisplay>>{};
    if (board == nullptr || members.empty()) {
        return;
    }
    const CarriageCardDisplay* tail = members.back().Get();
    const engine::Vector2 tailCell = tail != nullptr ? tail->card->pos : left;
    const bool ownCell = board->GetCard(left) == card;

    // Its own cell, when nothing took it and it lies at the tail: it stays where it was.
    engine::Vector2 target = left;
    bool found = ownCell && Neighbours(left, tailCell);
    // Else the cell the last member left when the train closed up, else any free cell
    // next to the tail, else the nearest free cell to the tail.
    if (!found && Neighbours(lastCellBefore_, tailCell) && board->IsFreeCell(lastCellBefore_)) {
        target = lastCellBefore_;
        found = true;
    }
    for (int reach = 1; !found && reach <= board->model().width() + board->model().height();
         ++reach) {
        for (int i = -reach; i <= reach && !found; ++i) {
            const int j = reach - std::abs(i);
            for (const int dy : {j, -j}) {
                const engine::Vector2 cell{tailCell.x + static_cast<float>(i),
                                           tailCell.y + static_cast<float>(dy)};
                if (board->IsFreeCell(cell) || (ownCell && cell == left)) {
                    target = cell;
                    found = true;
                    break;
                }
            }
        }
    }
    if (!found) {
        return;
    }
    // Leaving a cell the member behind has closed up into: that member keeps it.
    board->ReturnCard(card, target);
    train->AddCarriage(*this);
}

}  // namespace game
