#pragma once
// An on/off switch: a primary-button click flips isOn while interactable. onValueChanged
// is raised after each change (read isOn() in the callback). An optional checkmark
// graphic is enabled exactly while the toggle is on.

#include "engine/base/Notification.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Toggle final : public Clonable<Toggle>, public IPointerClickHandler {
public:
    Toggle() = default;

    bool isOn() const { return isOn_; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;

    Ref<Graphic> checkmark;

    void OnPointerClick(PointerEventData& eventData) override;

    Notification onValueChanged;

protected:
    void OnEnable() override { ShowCheckmark(); }
    void RemapReferences(const CloneMap& map) override { map.Remap(checkmark); }

private:
    void ShowCheckmark();

    bool isOn_ = false;
    bool interactable_ = true;
};

}  // namespace engine
