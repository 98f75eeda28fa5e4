// The crafting panel's template: a page title between two page buttons, the list of
// what the station makes, the chosen card's picture, name and description, the list of
// materials it needs, and cancel and confirm buttons. The two lists each hold an
// inactive template entry as the first child of their content.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/carriage/CraftRefusalButton.h"
#include "game/carriage/CraftingDisplay.h"
#include "game/scene/PanelSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr float kPanelBottom = 366.0f;
constexpr float kPanelHeight = 1040.0f;
// Bands from the panel's top: the page title, the list, the description, the needs;
// the two buttons sit below the needs, clear of them.
constexpr float kCraftTitleHeight = 110.0f;
constexpr float kListHeight = 220.0f;
constexpr float kBandGap = 20.0f;
constexpr float kDescriptionTop = kCraftTitleHeight + kListHeight + kBandGap;
constexpr float kDescriptionHeight = 270.0f;
constexpr float kNeedTop = kDescriptionTop + kDescriptionHeight + kBandGap;
constexpr float kNeedHeight = 220.0f;
constexpr float kButtonBottom = 20.0f;
constexpr float kButtonHeight = 120.0f;
static_assert(kNeedTop + kNeedHeight + kBandGap <= kPanelHeight - kButtonBottom - kButtonHeight,
              "the needs would run under the buttons");

/// A list band of the panel with its scroll row, `top` units below the panel's top.
engine::GameObject& ListBand(engine::GameObject& panel, const char* name, float top, float height) {
    engine::GameObject& band = UiChild(panel, name, Band(1.0f, -top, height, 1.0f, 24.0f));
    AddImage(band, look::kTrayLight);
    AddScrollRow(band, Stretch(12.0f));
    return band;
}

engine::GameObject& ContentOf(engine::GameObject& band) {
    return *band.Find("Viewport/Content");
}

void AddCraftableEntry(engine::GameObject& list, engine::Vector2 size) {
    engine::GameObject& entry =
        UiChild(ContentOf(list), "Entry", At({0.0f, 0.5f}, {size.x * 0.5f, 0.0f}, size));
    AddImage(entry, engine::Color::White());
    entry.AddComponent<engine::Button>();
    // Framed while its card is the one described.
    engine::GameObject& chosen = UiChild(entry, "Chosen", Stretch(-8.0f));
    AddImage(chosen, look::kButtonWarm, PanelSlotFrame()).SetRaycastTarget(false);
    chosen.SetActive(false);
    entry.SetActive(false);
}

void AddNeedEntry(engine::GameObject& list, engine::Vector2 size) {
    engine::GameObject& entry =
        UiChild(ContentOf(list), "Need", At({0.0f, 0.5f}, {size.x * 0.5f, 22.0f}, size));
    AddImage(entry, engine::Color::White());
    // A tap on a need shows what the material is.
    entry.AddComponent<engine::Button>();
    // The material's name on a strip across the picture's top: the list's mask cuts off
    // anything above it.
    engine::GameObject& strip = UiChild(entry, "NameStrip", Band(1.0f, 0.0f, 30.0f, 1.0f));
    AddImage(strip, {0.05f, 0.05f, 0.08f, 0.72f}).SetRaycastTarget(false);
    engine::Text& name = Label(entry, "NeedName", "", Band(1.0f, 0.0f, 30.0f, 1.0f), 22.0f);
    name.SetRaycastTarget(false);
    name.SetShrinkToFit(true);
    Label(entry, "NeedNum", "0/0", At({0.5f, 0.0f}, {0.0f, -16.0f}, {size.x + 40.0f, 40.0f}),
          32.0f);
    entry.SetActive(false);
}

engine::GameObject& AddDescription(engine::GameObject& panel, engine::Vector2 cardUISize) {
    engine::GameObject& area = UiChild(
        panel, "Description", Band(1.0f, -kDescriptionTop, kDescriptionHeight, 1.0f, 24.0f));
    engine::GameObject& picture = UiChild(
        area, "Image", At({0.0f, 0.5f}, {20.0f + cardUISize.x * 0.6f, 0.0f}, cardUISize * 1.2f));
    AddImage(picture, engine::Color::White()).SetRaycastTarget(false);
    const float textLeft = 60.0f + cardUISize.x * 1.2f;
    Place name = Band(1.0f, -10.0f, 70.0f, 1.0f);
    name.position.x = textLeft * 0.5f;
    name.size.x = -textLeft;
    Label(area, "Name", "", name, 48.0f, engine::TextAnchor::MiddleLeft);
    Place text = Stretch();
    text.size = {-textLeft - 20.0f, -100.0f};
    text.position = {textLeft * 0.5f, -40.0f};
    Label(area, "Text", "", text, 34.0f, engine::TextAnchor::UpperLeft, look::kTextDim);
    return area;
}

}  // namespace

Tree BuildCraftingPanel(engine::Vector2 cardUISize) {
    Tree root = MakeTray("CraftingPanel", kPanelBottom, kPanelHeight);
    engine::GameObject& panel = *root;

    auto& crafting = panel.AddComponent<CraftingDisplay>();
    crafting.craftTypeText = &Label(panel, "CraftTypeText", "钻头",
                                    At({0.5f, 1.0f}, {0.0f, -60.0f}, {480.0f, 90.0f}), 56.0f);
    crafting.leftPageButton = &ButtonChild(panel, "LeftPageButton", "上一页",
                                           At({0.0f, 1.0f}, {130.0f, -60.0f}, {210.0f, 96.0f}),
                                           look::kButtonMuted, 40.0f);
    crafting.rightPageButton = &ButtonChild(panel, "RightPageButton", "下一页",
                                            At({1.0f, 1.0f}, {-130.0f, -60.0f}, {210.0f, 96.0f}),
                                            look::kButtonMuted, 40.0f);

    const engine::Vector2 entrySize = cardUISize * 0.85f;
    engine::GameObject& list = ListBand(panel, "CraftingView", kCraftTitleHeight, kListHeight);
    AddCraftableEntry(list, entrySize);
    crafting.craftingView = list.GetComponent<engine::ScrollRect>();

    crafting.description = &AddDescription(panel, cardUISize);

    engine::GameObject& needs = ListBand(panel, "NeedView", kNeedTop, kNeedHeight);
    AddNeedEntry(needs, cardUISize * 0.6f);
    crafting.needView = needs.GetComponent<engine::ScrollRect>();

    crafting.cancelButton = &ButtonChild(
        panel, "CancelButton", "取消",
        At({0.0f, 0.0f}, {40.0f, kButtonBottom}, {320.0f, kButtonHeight}, {0.0f, 0.0f}),
        look::kButtonMuted, 52.0f);
    crafting.confirmButton = &ButtonChild(
        panel, "ConfirmButton", "制作",
        At({1.0f, 0.0f}, {-40.0f, kButtonBottom}, {320.0f, kButtonHeight}, {1.0f, 0.0f}),
        look::kButtonWarm, 52.0f);
    // A tap on the greyed button says what is missing.
    crafting.confirmButton->gameObject().AddComponent<CraftRefusalButton>().panel = &crafting;
    return root;
}

}  // namespace game::scene
