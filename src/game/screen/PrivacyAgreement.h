#pragma once
// The privacy consent screen shown before the title: confirm works only while the box is
// ticked and removes the screen, cancel quits, the privacy button opens the policy in the
// system's browser. The consent is not stored.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

class PrivacyAgreement : public engine::Clonable<PrivacyAgreement> {
public:
    /// Makes the confirm button interactable or not.
    void SetConfirm(bool status);

    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> privacy;
    engine::Ref<engine::Button> cancel;
    engine::Ref<engine::Toggle> toggle;
    /// The privacy policy's web address (a setting), opened unchanged.
    std::string privacyLink;

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnToggleChanged();
    void OnConfirm();
    void OnCancel();
    void OnPrivacy();
};

}  // namespace game
