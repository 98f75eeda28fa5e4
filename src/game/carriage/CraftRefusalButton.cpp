/*
 * Answers a tap on the confirm button only while that button is greyed out and a card is chosen,
 * by having the crafting panel explain why the card cannot be made.
 */
#include "game/carriage/CraftRefusalButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/carriage/CraftingDisplay.h"

namespace game {

void CraftRefusalButton::OnPointerClick(engine::PointerEventData&) {
    const auto* button = gameObject().GetComponent<engine::Button>();
    const CraftingDisplay* crafting = panel.Get();
    if (button == nullptr || button->interactable() || crafting == nullptr ||
        crafting->chosenCard() == nullptr) {
        return;
    }
    crafting->ExplainCannotMake(*crafting->chosenCard());
}

void CraftRefusalButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(panel);
}

}  // namespace game
