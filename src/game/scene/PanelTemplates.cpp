// The templates of the carriages' screen panels: trays in the bottom third of the screen.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/scene/PanelSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr float kSideInset = 20.0f;
constexpr float kRowInset = 20.0f;

/// Room for one row of interface cards with the row's inset above and below.
float RowTrayHeight(engine::Vector2 cardUISize) {
    return cardUISize.y + 2.0f * kRowInset + 20.0f;
}

Tree BuildBackpackPanel(engine::Vector2 cardUISize) {
    const float height = RowTrayHeight(cardUISize);
    Tree root = MakeTray("BackpackPanel", 30.0f, height);
    engine::GameObject& tray = *root;
    Label(tray, "Title", "货物", At({0.0f, 1.0f}, {24.0f, 0.0f}, {300.0f, 56.0f}, {0.0f, 0.0f}),
          38.0f, engine::TextAnchor::MiddleLeft, look::kTextDim);
    AddScrollRow(tray, kRowInset);
    tray.AddComponent<BackpackDisplay>();
    return root;
}

Tree BuildUpgradePanel(engine::Vector2 cardUISize, const Settings& settings) {
    const float height = RowTrayHeight(cardUISize);
    // Above the backpack panels: both kinds can be open together.
    Tree root = MakeTray("UpgradePanel", 30.0f + height + 70.0f, height);
    engine::GameObject& tray = *root;
    Label(tray, "Title", "升级", At({0.0f, 1.0f}, {24.0f, 0.0f}, {300.0f, 56.0f}, {0.0f, 0.0f}),
          38.0f, engine::TextAnchor::MiddleLeft, look::kTextDim);
    AddScrollRow(tray, kRowInset);
    auto& panel = tray.AddComponent<UpgradeDisplay>();
    panel.slotKinds = settings.upgradeSlots;
    return root;
}

}  // namespace

Tree MakeTray(const char* name, float bottom, float height) {
    Tree tray = engine::GameObject::CreateDetached(name);
    SetPlace(*tray, Band(0.0f, bottom, height, 0.0f, kSideInset));
    AddImage(*tray, look::kTray, RoundedFill());
    tray->AddComponent<engine::CanvasGroup>();
    return tray;
}

engine::ScrollRect& AddScrollRow(engine::GameObject& holder, float inset) {
    engine::GameObject& viewport = UiChild(holder, "Viewport", Stretch(inset));
    viewport.AddComponent<engine::RectMask>();
    Place row;
    row.anchorMin = {0.0f, 0.0f};
    row.anchorMax = {0.0f, 1.0f};
    row.size = {0.0f, 0.0f};
    row.pivot = {0.0f, 0.5f};
    engine::GameObject& content = UiChild(viewport, "Content", row);

    auto& scroll = holder.AddComponent<engine::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.content = content.GetComponent<engine::RectTransform>();
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();
    return scroll;
}

PanelTemplates BuildPanelTemplates(const Settings& settings, engine::Vector2 cardUISize) {
    PanelTemplates templates;
    templates.backpack = BuildBackpackPanel(cardUISize);
    templates.upgrade = BuildUpgradePanel(cardUISize, settings);
    templates.crafting = BuildCraftingPanel(cardUISize);
    templates.uiCard = BuildUICard(cardUISize);
    templates.uiCardSlot = BuildUICardSlot(cardUISize);
    templates.cardInfo = BuildCardInfo();
    templates.upgradeButton = BuildUpgradeButton();
    return templates;
}

}  // namespace game::scene
