#include "game/screen/PrivacyAgreement.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

void PrivacyAgreement::Start() {
    if (toggle) {
        toggle->onValueChanged.Subscribe(this, &PrivacyAgreement::OnToggleChanged);
        // The box and the button start in step, whatever the scene set them to.
        SetConfirm(toggle->isOn());
    }
    if (confirm) {
        confirm->onClick.Subscribe(this, &PrivacyAgreement::OnConfirm);
    }
    if (cancel) {
        cancel->onClick.Subscribe(this, &PrivacyAgreement::OnCancel);
    }
    if (privacy) {
        privacy->onClick.Subscribe(this, &PrivacyAgreement::OnPrivacy);
    }
}

void PrivacyAgreement::RemapReferences(const engine::CloneMap& map) {
    map.Remap(confirm);
    map.Remap(privacy);
    map.Remap(cancel);
    map.Remap(toggle);
}

void PrivacyAgreement::SetConfirm(bool status) {
    if (confirm) {
        confirm->SetInteractable(status);
    }
}

void PrivacyAgreement::OnToggleChanged() {
    SetConfirm(toggle && toggle->isOn());
}

void PrivacyAgreement::OnConfirm() {
    if (engine::Scene* s = scene()) {
        s->Destroy(gameObject());
    }
}

void PrivacyAgreement::OnCancel() {
    if (engine::Scene* s = scene(); s != nullptr && s->platform() != nullptr) {
        s->platform()->Quit();
    }
}

void PrivacyAgreement::OnPrivacy() {
    // The platform opens http and https addresses only, as one argument to the opener.
    if (engine::Scene* s = scene(); s != nullptr && s->platform() != nullptr) {
        s->platform()->OpenURL(privacyLink);
    }
}

}  // namespace game
