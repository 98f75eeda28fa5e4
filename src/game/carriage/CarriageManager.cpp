/*
 * Clones the backpack, upgrade and crafting panels from their templates onto the canvas, closes
 * them by kind, and turns world positions into canvas positions. Each Create method goes through
 * ClonePanel, adds the new panel to the list of its kind, gives it its record, hides it and then
 * fills it. The CloseAll methods walk those same lists. Awake publishes the manager in Instance
 * and sets up the interface cards' cues; the destructor withdraws Instance again.
 */
#include "game/carriage/CarriageManager.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/carriage/UpgradeDisplay.h"

namespace game {

CarriageManager* CarriageManager::Instance = nullptr;

namespace {

/// Panels go into the canvas's "Panels" area when it has one, so that overlays drawn
/// after that area (title, loading, death) stay in front of every panel.
engine::GameObject* PanelParent(const engine::Canvas& canvas) {
    engine::GameObject& root = canvas.gameObject();
    engine::GameObject* area = root.Find("Panels");
    return area != nullptr ? area : &root;
}

template <class Panel>
Panel* ClonePanel(engine::Scene* scene, const engine::Ref<engine::Canvas>& canvas,
                  const engine::Ref<engine::GameObject>& prefab, std::string_view kind) {
    // Tested before anything is cloned, so a failure here leaves the scene as it was.
    if (scene == nullptr || !canvas || !prefab) {
        engine::Debug::LogError(std::string("CarriageManager: cannot make a ") + std::string(kind) +
                                " panel without its template and canvas");
        return nullptr;
    }
    engine::GameObject& clone = scene->Instantiate(*prefab, PanelParent(*canvas));
    auto* panel = clone.GetComponent<Panel>();
    if (panel == nullptr) {
        engine::Debug::LogError(std::string("CarriageManager: the ") + std::string(kind) +
                                " panel template lacks its panel component");
        // The clone is already in the scene by now, so it is taken out again; the null panel then
        // tells the caller of the failure.
        scene->DestroyImmediate(clone);
    }
    return panel;
}

}  // namespace

CarriageManager::~CarriageManager() {
    // Only the manager that Instance points to clears it: if another woke later and took it over,
    // the end of this one leaves that other in place.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CarriageManager::Awake() {
    Instance = this;
    SetUICardCues();
}

BackpackDisplay* CarriageManager::CreateBackpack(const std::shared_ptr<BackpackCard>& backpack) {
    auto* panel = ClonePanel<BackpackDisplay>(scene(), canvas, backpackPrefab, "backpack");
    if (panel == nullptr) {
        return nullptr;
    }
    backpackDisplays.emplace_back(panel);
    // The record is set before Init runs, so that it is there for Init to read.
    panel->backpackCard = backpack;
    panel->SetCarriageActive(false);
    panel->Init();
    return panel;
}

UpgradeDisplay* CarriageManager::CreateUpgradeDisplay(
    const std::shared_ptr<CarriageCard>& carriage) {
    auto* panel = ClonePanel<UpgradeDisplay>(scene(), canvas, upgradeDisplayPrefab, "upgrade");
    if (panel == nullptr) {
        return nullptr;
    }
    upgradeDisplays.emplace_back(panel);
    panel->carriageCard = carriage;
    panel->SetCarriageActive(false);
    panel->Init();
    return panel;
}

CraftingDisplay* CarriageManager::CreateCrafting(
    const std::shared_ptr<CraftingCard>& craftingCard) {
    auto* panel = ClonePanel<CraftingDisplay>(scene(), canvas, craftingDisplayPrefab, "crafting");
    if (panel == nullptr) {
        return nullptr;
    }
    craftingDisplays.emplace_back(panel);
    panel->craftingCard = craftingCard;
    panel->SetCarriageActive(false);
    // RefreshShop lists the page pageCount of craftingCard, so both are set before it. These two
    // lines do what CraftingDisplay::Init does.
    panel->pageCount = 1;
    panel->RefreshShop();
    return panel;
}

void CarriageManager::CloseAllBackpack() {
    for (const auto& panel : backpackDisplays) {
        if (panel) {
            panel->SetCarriageActive(false);
        }
    }
}

void CarriageManager::CloseAllUpgradeView() {
    for (const auto& panel : upgradeDisplays) {
        // Nothing here takes entries out of the list, so each is tested before use.
        if (panel) {
            panel->SetCarriageActive(false);
        }
    }
}

void CarriageManager::CloseAllCraftingView() {
    for (const auto& panel : craftingDisplays) {
        if (panel) {
            panel->SetCarriageActive(false);
        }
    }
}

engine::Vector2 CarriageManager::WorldPosToUIPos(engine::Vector2 worldPos) const {
    engine::Scene* s = scene();
    engine::Camera* camera = s != nullptr ? engine::Camera::main(*s) : nullptr;
    if (camera == nullptr || !canvas) {
        return {};
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({worldPos.x, worldPos.y, 0.0f});
    // The canvas covers the screen; its pivot is its centre, so a child anchored at the
    // centre shows at the returned point. Points off screen are not clamped.
    const engine::Vector2 canvasPoint = canvas->ScreenToCanvasPoint(screen.xy());
    // From the canvas's own coordinates to an offset from its centre: with the centre at (960,
    // 540), the canvas point (1000, 700) becomes (40, 160).
    return canvasPoint - canvas->rect().center();
}

}  // namespace game
