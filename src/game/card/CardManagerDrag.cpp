// What the board does for an interface card dragged out of a panel: it lays and clears
// the drop slots, says what lies under the pointer, and puts the card on the board.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "game/card/BackpackCardDisplay.h"
#include "game/card/CardManager.h"
#include "game/card/CardSlot.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/ui/UICardCues.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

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

bool CardManager::IntoTrainBackpack(UICardDisplay& uiCard) {
    PlayerCardDisplay* train = playerDisplay.Get();
    if (train == nullptr) {
        return false;
    }
    for (const auto& memberRef : train->carriageCardDisplays()) {
        const auto* backpack = dynamic_cast<const BackpackCardDisplay*>(memberRef.Get());
        BackpackDisplay* panel = backpack != nullptr ? backpack->backpackDisplay.Get() : nullptr;
        UICardSlot* free = panel != nullptr ? panel->GetLastSlot() : nullptr;
        if (free != nullptr && free->Add(uiCard)) {
            uiCard.AddStack(0);
            return true;
        }
    }
    return false;
}

void CardManager::SetUICardCues() {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return;
    }
    UICardCues& cues = s->Service<UICardCues>();
    const engine::Ref<CardManager> self(this);
    cues.playerHasUpgrade = [self](std::string_view id) {
        const CardManager* board = self.Get();
        return board != nullptr && board->player() != nullptr && board->player()->HaveUpgrade(id);
    };
    cues.createCardSlot = [self](engine::GameObject& checkTarget, int num) {
        if (CardManager* board = self.Get()) {
            board->CreateCardSlot(checkTarget, num);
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
    cues.intoTrainBackpack = [self](UICardDisplay& uiCard) {
        CardManager* board = self.Get();
        return board != nullptr && board->IntoTrainBackpack(uiCard);
    };
}

}  // namespace game
