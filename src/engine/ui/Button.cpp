/*
 * Tests the button's state and the groups above it at each click, so a change counts from the next
 * one.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) {
        return;
    }
    onClick.Raise();
}

}  // namespace engine
