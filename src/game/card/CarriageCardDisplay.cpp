// The view of a carriage on the board: its press state and the toggles of its panels.

#include "game/card/CarriageCardDisplay.h"

#include "engine/core/Scene.h"
#include "engine/fx/EffectPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/card/PanelToggle.h"
#include "game/carriage/CarriageManager.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/ui/UICardDisplay.h"
#include "game/view/ChildComponent.h"

namespace game {

namespace {

/// Shows a hidden panel after closing every upgrade panel; hides a shown one.
void ToggleClosingUpgradePanels(engine::GameObject& panel) {
    if (PanelIsHidden(panel)) {
        if (CarriageManager* carriages = CarriageManager::Instance) {
            carriages->CloseAllUpgradeView();
        }
        ShowPanel(panel, true);
    } else {
        ShowPanel(panel, false);
    }
}

}  // namespace

CarriageCardDisplay::CarriageCardDisplay() = default;

void CarriageCardDisplay::Init() {
    CardDisplay::Init();
    pickEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/PickUp");
    shakeEffect = ChildComponent<engine::EffectPlayer>(gameObject(), "Effect/Shake");
    carriageCard = As<CarriageCard>(card);
}

void CarriageCardDisplay::RemapReferences(const engine::CloneMap& map) {
    CardDisplay::RemapReferences(map);
    map.Remap(pickEffect);
    map.Remap(shakeEffect);
    map.Remap(upgradeDisplay);
    // `useCard` names an interface card of a drag in progress: never set in a template.
}

void CarriageCardDisplay::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    pointerDownTimer = 0.0f;
    isPointerDown = true;
    isLongPressTriggered = false;
}

void CarriageCardDisplay::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    isPointerDown = false;
}

void CarriageCardDisplay::OnDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    // A drag before the long press fired means the press was not one.
    if (!isLongPressTriggered) {
        isPointerDown = false;
    }
}

void CarriageCardDisplay::OnPointerClick(engine::PointerEventData& eventData) {
    // The release of a long press that unloaded the carriage would otherwise also open
    // the panel of a carriage that is about to be packed.
    if (isLongPressTriggered) {
        return;
    }
    CardDisplay::OnPointerClick(eventData);
}

void CarriageCardDisplay::FrameStep() {
    // A carriage never switches itself off far from the player: its step times the long
    // press that unloads it.
    if (!isPointerDown) {
        return;
    }
    if (engine::Scene* s = scene()) {
        pointerDownTimer += s->deltaTime();
    }
    if (pointerDownTimer >= longPressDuration && !isLongPressTriggered) {
        isLongPressTriggered = true;
        UnloadCarriage();
    }
}

void CarriageCardDisplay::SetUseCard(UICardDisplay* offered) {
    if (!useCard && offered != nullptr && CanUseCard(offered->card)) {
        if (openEffect) {
            openEffect->PlayFeedbacks();
        }
        useCard = offered;
    } else if (useCard && offered == nullptr) {
        if (closeEffect) {
            closeEffect->PlayFeedbacks();
        }
        useCard = nullptr;
    }
    // Otherwise nothing: an offer is not replaced, and a card the carriage cannot use is
    // not kept.
}

void CarriageCardDisplay::SwitchPanelStatus(engine::GameObject& targetView) {
    ToggleClosingUpgradePanels(targetView);
}

void CarriageCardDisplay::SwitchUpgragePanel() {
    if (UpgradeDisplay* panel = upgradeDisplay.Get()) {
        ToggleClosingUpgradePanels(panel->gameObject());
    }
}

void CarriageCardDisplay::SetUpgragePanel(bool status) {
    UpgradeDisplay* panel = upgradeDisplay.Get();
    if (panel == nullptr) {
        return;
    }
    // Opacity only: whether the panel takes pointer rays stays as it is.
    if (auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(status ? 1.0f : 0.0f);
    }
}

}  // namespace game
