#pragma once
// Reading and setting whether a screen panel is shown, by the canvas group on its object.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CarriageDisplay.h"

namespace game {

/// Hidden means an opacity of exactly 0; any other opacity counts as shown. A panel
/// without a canvas group counts as shown.
inline bool PanelIsHidden(const engine::GameObject& panel) {
    const auto* group = panel.GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->alpha() == 0.0f;
}

/// Shows or hides a panel the way panels are shown (opacity and ray blocking together).
inline void ShowPanel(engine::GameObject& panel, bool shown) {
    if (auto* display = panel.GetComponent<CarriageDisplay>()) {
        display->SetCarriageActive(shown);
    } else if (auto* group = panel.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
    }
}

}  // namespace game
