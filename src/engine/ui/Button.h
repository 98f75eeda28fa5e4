#pragma once
// A clickable interface object: a primary-button click raises onClick while the button
// is interactable and every canvas group above allows interaction.

#include "engine/base/Notification.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Button final : public Clonable<Button>, public IPointerClickHandler {
public:
    Button() = default;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    /// Multiplies the colour of the graphics on the button's object while it is not
    /// interactable (applied by the UI traversal, the graphics keep their colour).
    Color disabledTint() const { return disabledTint_; }
    void SetDisabledTint(Color c) { disabledTint_ = c; }

    void OnPointerClick(PointerEventData& eventData) override;

    Notification onClick;

private:
    bool interactable_ = true;
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
