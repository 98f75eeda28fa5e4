// The way guide's parts: the depth under the status bars, the mark on the fuel bar and its
// warning, the arrow towards home and the gravity sign.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/WayGuide.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"

namespace game::scene {

namespace {

constexpr engine::Color kWarning{1.0f, 0.30f, 0.25f, 1.0f};
constexpr engine::Vector2 kArrowSize{330.0f, 84.0f};
constexpr engine::Vector2 kGravitySize{230.0f, 150.0f};

/// A row under the status panel's tray: the depth on the left, the fuel warning beside it.
void AddDepthRow(engine::GameObject& statusPanel, WayGuide& guide) {
    engine::GameObject& row =
        UiChild(statusPanel, "DepthUI",
                At({0.0f, 0.0f}, {0.0f, -look::kDepthRowGap}, look::kDepthRowSize, {0.0f, 1.0f}));
    AddImage(row, look::kTray, RoundedFill(look::kDepthRowSize)).SetRaycastTarget(false);
    guide.depthText =
        &Label(row, "Depth", "", At({0.0f, 0.5f}, {24.0f, 0.0f}, {200.0f, 64.0f}, {0.0f, 0.5f}),
               40.0f, engine::TextAnchor::MiddleLeft);
    engine::Text& warning = Label(row, "FuelWarning", "",
                                  At({0.0f, 0.5f}, {230.0f, 0.0f}, {280.0f, 64.0f}, {0.0f, 0.5f}),
                                  40.0f, engine::TextAnchor::MiddleLeft, kWarning);
    warning.gameObject().SetActive(false);
    guide.fuelWarning = &warning;
}

/// A thin upright line on the fuel bar at the fuel the way home costs.
void AddFuelMark(engine::GameObject& statusPanel, WayGuide& guide) {
    engine::GameObject* bar = statusPanel.Find("FuelUI");
    if (bar == nullptr) {
        return;
    }
    Place place;
    place.anchorMin = {0.0f, 0.0f};
    place.anchorMax = {0.0f, 1.0f};
    place.size = {8.0f, 0.0f};
    engine::GameObject& mark = UiChild(*bar, "HomeFuelMark", place);
    engine::Image& image = AddImage(mark, engine::Color::White());
    image.SetRaycastTarget(false);
    mark.SetActive(false);
    // The bar's numbers stay readable over the mark.
    if (engine::GameObject* text = bar->Find("Text")) {
        text->SetAsLastSibling();
    }
    guide.fuelMark = mark.GetComponent<engine::RectTransform>();
    guide.fuelMarkImage = &image;
}

void AddHomeArrow(engine::GameObject& holder, WayGuide& guide) {
    engine::GameObject& arrow =
        UiChild(holder, "HomeArrow", At({0.5f, 0.8f}, {0.0f, 0.0f}, kArrowSize));
    AddImage(arrow, look::kTray, RoundedFill(kArrowSize)).SetRaycastTarget(false);
    guide.homeArrowText = &Label(arrow, "Text", "", Stretch(), 46.0f);
    arrow.SetActive(false);
    guide.homeArrow = arrow.GetComponent<engine::RectTransform>();
}

/// On the left edge, halfway down: which way loose cards and the train fall here.
void AddGravitySign(engine::GameObject& holder, WayGuide& guide) {
    engine::GameObject& sign =
        UiChild(holder, "GravitySign", At({0.0f, 0.5f}, {24.0f, 0.0f}, kGravitySize, {0.0f, 0.5f}));
    AddImage(sign, look::kTray, RoundedFill(kGravitySize)).SetRaycastTarget(false);
    Label(sign, "Arrow", "↑", At({0.5f, 1.0f}, {0.0f, -8.0f}, {200.0f, 90.0f}, {0.5f, 1.0f}),
          80.0f);
    Label(sign, "Text", "重力向上", At({0.5f, 0.0f}, {0.0f, 8.0f}, {220.0f, 50.0f}, {0.5f, 0.0f}),
          36.0f, engine::TextAnchor::MiddleCenter, look::kTextDim);
    sign.SetActive(false);
    guide.gravitySign = &sign;
}

}  // namespace

void AddWayGuide(engine::GameObject& canvas, CanvasParts& parts) {
    engine::GameObject& holder = UiChild(canvas, "WayGuide", Stretch());
    auto& guide = holder.AddComponent<WayGuide>();
    if (engine::GameObject* status = canvas.Find("PropertylPanel")) {
        AddDepthRow(*status, guide);
        AddFuelMark(*status, guide);
    }
    AddHomeArrow(holder, guide);
    AddGravitySign(holder, guide);
    parts.wayGuide = &guide;
}

}  // namespace game::scene
