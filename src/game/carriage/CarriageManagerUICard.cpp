// Making interface cards: into a slot from a board card or a made card, or free.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CarriageManager.h"
#include "game/ui/UICardDisplay.h"
#include "game/ui/UICardSlot.h"

namespace game {

namespace {

/// A clone of the interface card template under `parent` showing `record`, initialised;
/// null (and a log line) when the template is missing or carries no interface card.
UICardDisplay* MakeUICard(engine::Scene* scene, const engine::Ref<engine::GameObject>& prefab,
                          engine::GameObject& parent, const CardPtr& record,
                          CarriageDisplay* carriageDisplay, const engine::Vector2* pos) {
    if (scene == nullptr || !prefab) {
        engine::Debug::LogError(
            "CarriageManager: cannot make an interface card without its template");
        return nullptr;
    }
    engine::GameObject& clone = scene->Instantiate(*prefab, &parent);
    auto* uiCard = clone.GetComponent<UICardDisplay>();
    if (uiCard == nullptr) {
        engine::Debug::LogError(
            "CarriageManager: the interface card template lacks its card component");
        scene->DestroyImmediate(clone);
        return nullptr;
    }
    if (pos != nullptr) {
        if (auto* rect = clone.GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(*pos);
        }
    }
    uiCard->card = record;
    uiCard->backpackDisplay = dynamic_cast<BackpackDisplay*>(carriageDisplay);
    uiCard->Init();
    return uiCard;
}

}  // namespace

UICardDisplay* CarriageManager::CreateUICard(const CardPtr& card, UICardSlot& uICardSlot,
                                             CarriageDisplay* carriageDisplay) {
    // The record moves from the board into the panel: shared, not copied.
    UICardDisplay* uiCard =
        MakeUICard(scene(), uiCardPrefab, uICardSlot.gameObject(), card, carriageDisplay, nullptr);
    if (uiCard != nullptr) {
        uICardSlot.Add(*uiCard);
    }
    return uiCard;
}

UICardDisplay* CarriageManager::CreateNewUICard(const CardPtr& card, UICardSlot& uICardSlot,
                                                CarriageDisplay* carriageDisplay) {
    if (card == nullptr) {
        return nullptr;
    }
    UICardDisplay* uiCard = MakeUICard(scene(), uiCardPrefab, uICardSlot.gameObject(),
                                       card->Clone(), carriageDisplay, nullptr);
    if (uiCard != nullptr) {
        uICardSlot.Add(*uiCard);
    }
    return uiCard;
}

UICardDisplay* CarriageManager::CreateUICard(const CardPtr& card, engine::Vector2 pos,
                                             engine::GameObject& slot,
                                             CarriageDisplay* carriageDisplay) {
    return MakeUICard(scene(), uiCardPrefab, slot, card, carriageDisplay, &pos);
}

}  // namespace game
