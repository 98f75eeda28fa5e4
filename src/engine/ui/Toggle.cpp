/*
 * Keeps the on state and the checkmark in step: every change goes through SetIsOnWithoutNotify,
 * and SetIsOn adds the notification after it. Clicks are filtered by button and interactability,
 * while the setters work regardless of either.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Toggle::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Toggle::SetIsOn(bool on) {
    // Setting the current value again raises nothing.
    if (on == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    // The checkmark is optional, so an unset reference is skipped.
    if (Graphic* mark = checkmark.Get()) {
        mark->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

}  // namespace engine
