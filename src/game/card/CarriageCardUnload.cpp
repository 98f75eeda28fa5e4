// Unloading a carriage: a long press takes it out of the train and packs it, as a card,
// into a backpack of the train with room. The board's model rules on the pack and puts
// the card into its backpack; this shows it shake, leave, glide and vanish.

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "game/board/Packing.h"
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

/// The model's packing and the board's player; none without a board.
struct BoardTrain {
    Packing* packing = nullptr;
    const PlayerCard* player = nullptr;
};

BoardTrain Board() {
    CardManager* board = CardManager::instance;
    const PlayerCard* player = board != nullptr ? board->model().player().get() : nullptr;
    if (player == nullptr) {
        return {};
    }
    return {&board->model().packing(), player};
}

/// The view of the train's backpack that holds `holder`'s record, or none.
BackpackCardDisplay* BackpackView(const PlayerCardDisplay& train, const CarriageCard* holder) {
    for (const auto& member : train.carriageCardDisplays()) {
        auto* backpack = dynamic_cast<BackpackCardDisplay*>(member.Get());
        if (backpack != nullptr && backpack->card.get() == holder) {
            return backpack;
        }
    }
    return nullptr;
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

/// The model packs the carriage into the backpack `into`: the card glides onto it and the
/// backpack's panel shows it.
void PackInto(CarriageCardDisplay& carriage, CardManager& board, BackpackCardDisplay& into) {
    // The card glides onto the backpack, but the cell stays the backpack's: the member
    // that closed up into this cell keeps it.
    board.TakeCardOff(carriage.card, into.card->pos);
    if (into.pickEffect) {
        into.pickEffect->PlayFeedbacks();
    }
    Packing& packing = board.model().packing();
    if (board.player() == nullptr ||
        packing.Pack(carriage.carriageCard, *board.player()) != PackRefusal::None) {
        return;
    }
    for (const PackEvent& packed : packing.TakeEvents()) {
        if (BackpackDisplay* panel = into.backpackDisplay.Get();
            panel != nullptr && packed.holder == into.card.get()) {
            panel->ShowTakenIn({packed.slot, packed.stacked}, packed.carriage);
        }
    }
}

}  // namespace

void CarriageCardDisplay::UnloadCarriage() {
    const BoardTrain board = Board();
    const PackRefusal refusal = board.packing != nullptr && carriageCard != nullptr
                                    ? board.packing->Refusal(*carriageCard, *board.player)
                                    : PackRefusal::NotInTrain;
    // A backpack is only packed empty.
    if (refusal == PackRefusal::NotEmpty) {
        if (shakeEffect) {
            shakeEffect->PlayFeedbacks();
        }
        PostNotice(scene(), NoticeReason::CarriageNotEmpty);
        return;
    }
    // Room is asked once the shake is over: a backpack may free a slot meanwhile.
    if (refusal == PackRefusal::NotInTrain || Train() == nullptr || isUnloading_) {
        return;
    }
    if (shakeEffect) {
        shakeEffect->PlayFeedbacks();
    }
    StartCoroutine(PickUpCard());
}

bool CarriageCardDisplay::TrainHasRoomFor() const {
    const BoardTrain board = Board();
    return board.packing != nullptr && card != nullptr &&
           static_cast<bool>(board.packing->PlaceFor(*card, *board.player));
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
    const BoardTrain model = Board();
    const PackPlace place =
        model.packing != nullptr ? model.packing->PlaceFor(*card, *model.player) : PackPlace{};
    BackpackCardDisplay* into = train != nullptr ? BackpackView(*train, place.holder) : nullptr;
    if (board == nullptr || into == nullptr) {
        RejoinTrain(left);
        isUnloading_ = false;
        co_return;
    }
    PackInto(*this, *board, *into);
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
