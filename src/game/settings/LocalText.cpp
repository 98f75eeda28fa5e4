/*
 * Keeps a label translated by polling: enabling and each update run the same refresh, which does
 * nothing when neither text nor language changed.
 */
#include "game/settings/LocalText.h"

#include "engine/ui/Text.h"
#include "game/settings/Localizer.h"

namespace game {

void LocalText::OnEnable() {
    Refresh();
}

void LocalText::Update() {
    Refresh();
}

void LocalText::Refresh() {
    if (!label_) {
        label_ = gameObject().GetComponent<engine::Text>();
    }
    engine::Text* label = label_.Get();
    Localizer* language = localizer.Get();
    if (label == nullptr || language == nullptr) {
        return;
    }
    // Text that differs from the last output was set by other code and becomes the new source; a
    // generation of -1 forces this on the first pass.
    if (generation_ < 0 || label->text() != shown_) {
        source_ = label->text();
    } else if (generation_ == language->generation()) {
        return;
    }
    shown_ = language->Shown(source_);
    generation_ = language->generation();
    if (label->text() != shown_) {
        label->SetText(shown_);
    }
}

void LocalText::RemapReferences(const engine::CloneMap& map) {
    map.Remap(localizer);
}

}  // namespace game
