/*
 * Shows and hides a panel through the canvas group on its own object, which is also the only
 * record of the state here. The card calls at the end move no card: they ignore, refuse or log.
 */
#include "game/ui/CarriageDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void CarriageDisplay::SetCarriageActive(bool status) {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        return;
    }
    // The panel stays active: a hidden one is only invisible and lets rays through.
    group->SetAlpha(status ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(status);
}

bool CarriageDisplay::IsShown() const {
    const auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    // Any alpha but 0 counts as shown; a panel without a group counts as hidden.
    return group != nullptr && group->alpha() != 0.0f;
}

void CarriageDisplay::Awake() {
    engine::GameObject* close = gameObject().Find("Close");
    auto* button = close != nullptr ? close->GetComponent<engine::Button>() : nullptr;
    // A panel without a "Close" child, or whose child has no button, gets no close handler.
    if (button != nullptr) {
        button->onClick.Subscribe(this, &CarriageDisplay::Close);
    }
}

void CarriageDisplay::CardCame(const CardPtr&) {}

CardPtr CarriageDisplay::SplitStack(const CardPtr&) {
    return nullptr;
}

bool CarriageDisplay::MergeOntoStack(const CardPtr&, int) {
    return false;
}

void CarriageDisplay::CardWent(const CardPtr&) {
    engine::Debug::LogError("未知类型容器");
}

}  // namespace game
