// What the interface cards ask of the panels' manager: the info popup of a tap, a card
// split off a stack, taking a split card back and moving a card from slot to slot.

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CardInfo.h"
#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardCues.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

void CarriageManager::ShowInfo(UICardDisplay& uICardDisplay) {
    engine::Scene* s = scene();
    if (s == nullptr || !canvas || !cardInfoPrefab) {
        engine::Debug::LogError("CarriageManager: cannot show a card's info without its popup");
        return;
    }
    engine::GameObject& popup = s->Instantiate(*cardInfoPrefab, &canvas->gameObject());
    if (auto* info = popup.GetComponent<CardInfo>()) {
        info->Init(uICardDisplay);
    }
}

// Works as the overload for an interface card does, but takes the texts from the record and the
// place from `at`, and returns without a log line when the popup cannot be made.
void CarriageManager::ShowInfo(const Card& record, engine::Vector2 at) {
    engine::Scene* s = scene();
    if (s == nullptr || !canvas || !cardInfoPrefab) {
        return;
    }
    engine::GameObject& popup = s->Instantiate(*cardInfoPrefab, &canvas->gameObject());
    if (auto* info = popup.GetComponent<CardInfo>()) {
        info->Init(record.cardName, record.description, at);
    }
}

// Run from Awake. The cues live in a service of the scene, through which the cards reach this
// manager without knowing it.
void CarriageManager::SetUICardCues() {
    engine::Scene* s = scene();
    if (s == nullptr) {
        return;
    }
    UICardCues& cues = s->Service<UICardCues>();
    // Each cue copies this Ref and asks it for the manager at every call, so a call that finds
    // none ends in a plain refusal instead of using a bare pointer.
    const engine::Ref<CarriageManager> self(this);
    cues.showInfo = [self](UICardDisplay& card) {
        if (CarriageManager* manager = self.Get()) {
            manager->ShowInfo(card);
        }
    };
    cues.createUICard = [self](const CardPtr& record, engine::Vector2 pos,
                               engine::GameObject& parent,
                               CarriageDisplay* panel) -> UICardDisplay* {
        CarriageManager* manager = self.Get();
        return manager != nullptr ? manager->CreateUICard(record, pos, parent, panel) : nullptr;
    };
    cues.returnSplitCard = [self](UICardDisplay& card) {
        CarriageManager* manager = self.Get();
        // Without a manager the answer is false, the same as when ReturnSplitCard finds no store
        // for the slot.
        return manager != nullptr && manager->ReturnSplitCard(card);
    };
    cues.moveIntoSlot = [self](UICardDisplay& card, UICardSlot& slot) -> std::optional<bool> {
        CarriageManager* manager = self.Get();
        // No value, rather than false: false would say that the model refused the move, while here
        // nobody was asked.
        return manager != nullptr ? manager->MoveIntoSlot(card, slot) : std::nullopt;
    };
}

}  // namespace game
