// The templates of the carriages' screen panels: trays in the bottom third of the screen.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/carriage/BackpackDisplay.h"
#include "game/carriage/UpgradeDisplay.h"
#include "game/scene/PanelSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr float kSideInset = 20.0f;
constexpr float kRowInset = 10.0f;
constexpr float kTitleHeight = 76.0f;
/// The close button sits in the tray's top right corner, inside it, so that it covers
/// nothing the tray does not.
constexpr engine::Vector2 kCloseSize{96.0f, 96.0f};
constexpr engine::Vector2 kCloseAt{-64.0f, -50.0f};
constexpr float kBackpackBottom = 30.0f;

/// Room for a title and one row of interface cards with the row's inset around it.
float RowTrayHeight(engine::Vector2 cardUISize) {
    return kTitleHeight + cardUISize.y + 2.0f * kRowInset;
}

/// A tray with a title line at its top and a row of slots below it.
Tree RowTray(const char* name, const char* title, float bottom, engine::Vector2 cardUISize) {
    Tree root = MakeTray(name, bottom, RowTrayHeight(cardUISize));
    engine::GameObject& tray = *root;
    Label(tray, "Title", title, Band(1.0f, 0.0f, kTitleHeight, 1.0f, 24.0f), 38.0f,
          engine::TextAnchor::MiddleLeft, look::kTextDim);
    Place row = Stretch(kRowInset);
    row.size.y -= kTitleHeight;
    row.position.y = -kTitleHeight * 0.5f;
    AddScrollRow(tray, row);
    // Every open panel can be closed by touch, with a control of its own, drawn over the
    // row's end.
    ButtonChild(tray, "Close", "×", At({1.0f, 1.0f}, kCloseAt, kCloseSize), look::kButtonMuted,
                64.0f);
    return root;
}

Tree BuildBackpackPanel(engine::Vector2 cardUISize) {
    Tree root = RowTray("BackpackPanel", "车厢", kBackpackBottom, cardUISize);
    root->AddComponent<BackpackDisplay>();
    return root;
}

Tree BuildUpgradePanel(engine::Vector2 cardUISize, const Settings& settings) {
    // Above the backpack panels: both kinds can be open together.
    const float bottom = kBackpackBottom + RowTrayHeight(cardUISize) + 20.0f;
    Tree root = RowTray("UpgradePanel", "升级槽", bottom, cardUISize);
    auto& panel = root->AddComponent<UpgradeDisplay>();
    panel.slotKinds = settings.upgradeSlots;
    return root;
}

}  // namespace

Tree MakeTray(const char* name, float bottom, float height) {
    Tree tray = engine::GameObject::CreateDetached(name);
    SetPlace(*tray, Band(0.0f, bottom, height, 0.0f, kSideInset));
    AddImage(*tray, look::kTray);
    tray->AddComponent<engine::CanvasGroup>();
    return tray;
}

engine::ScrollRect& AddScrollRow(engine::GameObject& holder, const Place& viewportPlace) {
    engine::GameObject& viewport = UiChild(holder, "Viewport", viewportPlace);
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
