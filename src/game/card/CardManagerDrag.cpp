// What the board does for an interface card dragged out of a panel: it lays and clears
// the drop slots, says what lies under the pointer, and puts the card on the board.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/ui/UICardCues.h"

namespace game {

engine::GameObject* CardManager::DragHitAt(engine::Vector2 worldPoint) const {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return nullptr;
    }
    // The board's background takes taps beside the cards; to a drag it is empty space.
    s->Service<engine::Physics2D>().OverlapPointAll(worldPoint, dragHits_);
    for (engine::BoxCollider2D* collider : dragHits_) {
        engine::GameObject& object = collider->gameObject();
        if (object.GetComponent<CardDisplay>() != nullptr ||
            object.GetComponent<CardSlot>() != nullptr) {
            return &object;
        }
    }
    return nullptr;
}

bool CardManager::PutOnBoard(const CardPtr& record, engine::Vector2 cell) {
    Laying& laying = model_.laying();
    if (laying.Lay(record, cell) != LayRefusal::None) {
        return false;
    }
    // The views first: showing the coupling titles the train's panels, the new one's too.
    for (const LayEvent& laid : laying.TakeEvents()) {
        if (CardDisplay* view = CreateCard(laid.card)) {
            view->Init();
        }
    }
    // A card put down beside the train is in the player's sight at once, not only from the
    // next round's sweep: a dropped device shows its countdown, and a tap finds the card.
    SetCardVisable();
    ShowChanges();
    return true;
}

void CardManager::SetUICardCues() {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return;
    }
    UICardCues& cues = s->Service<UICardCues>();
    const engine::Ref<CardManager> self(this);
    cues.createCardSlot = [self](engine::GameObject& checkTarget) {
        if (CardManager* board = self.Get()) {
            board->CreateCardSlot(checkTarget, board->model().laying().DropReach());
        }
    };
    cues.createCarrigeCardSlot = [self](engine::GameObject& checkTarget, int num) {
        if (CardManager* board = self.Get()) {
            board->CreateCarrigeCardSlot(checkTarget, num);
        }
    };
    cues.delectCardSlot = [self] {
        if (CardManager* board = self.Get()) {
            board->DelectCardSlot();
        }
    };
    cues.selectedDropSlot = [self]() -> std::optional<engine::Vector2> {
        if (const CardManager* board = self.Get()) {
            for (const auto& slot : board->slotList) {
                // The slot was free when it was laid; a walk or a fall may have filled its
                // cell since, and a card put there would push the other out of the grid.
                if (slot && slot->isOverlap && board->GetCard(slot->pos) == nullptr) {
                    return slot->pos;
                }
            }
        }
        return std::nullopt;
    };
    cues.dragHit = [self](engine::Vector2 at) -> engine::GameObject* {
        const CardManager* board = self.Get();
        return board != nullptr ? board->DragHitAt(at) : nullptr;
    };
    cues.putOnBoard = [self](const CardPtr& record, engine::Vector2 cell) {
        CardManager* board = self.Get();
        return board != nullptr && board->PutOnBoard(record, cell);
    };
}

}  // namespace game
