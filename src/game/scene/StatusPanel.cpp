// The status panel: a fuel bar and a hit-point bar, each a frame whose width follows the
// limit (3 units a point), a delayed fill behind an immediate one, and a "value/limit" text.

#include <string>

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ImageFillFeedback.h"
#include "engine/fx/feedbacks/RectSizeFeedback.h"
#include "engine/ui/Image.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"
#include "game/ui/PropertylPanel.h"

namespace game::scene {

namespace {

constexpr float kBarHeight = 56.0f;
/// The frame's width for a limit of 100, what the player starts with.
constexpr float kStartWidth = 300.0f;
constexpr float kFillInset = 6.0f;

void AddFill(engine::GameObject& frame, const char* name, engine::Color color, float seconds) {
    engine::GameObject& object = UiChild(frame, name, Stretch(kFillInset));
    engine::Image& image = AddImage(object, color);
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(engine::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    image.SetFillAmount(1.0f);
    image.SetRaycastTarget(false);
    auto& player = object.AddComponent<engine::EffectPlayer>();
    player.Add<engine::ImageFillFeedback>().From(1.0f).To(1.0f).During(seconds).Via(
        engine::Curve::EaseOut);
}

void AddBar(engine::GameObject& panel, const char* name, const char* label, float y,
            engine::Color fill, engine::Color later) {
    Label(panel, std::string(name) + "Label", label,
          At({0.0f, 1.0f}, {24.0f, y}, {100.0f, kBarHeight}, {0.0f, 1.0f}), 40.0f,
          engine::TextAnchor::MiddleLeft, look::kTextDim);

    // Anchored at a point with its pivot on the left edge, so that its size is its size
    // delta and a longer limit grows it to the right.
    engine::GameObject& frame = UiChild(
        panel, name, At({0.0f, 1.0f}, {130.0f, y}, {kStartWidth, kBarHeight}, {0.0f, 1.0f}));
    AddImage(frame, look::kBarFrame).SetRaycastTarget(false);
    auto& resize = frame.AddComponent<engine::EffectPlayer>();
    resize.Add<engine::RectSizeFeedback>()
        .From({kStartWidth, kBarHeight})
        .To({kStartWidth, kBarHeight})
        .During(0.3f)
        .Via(engine::Curve::EaseOut);

    // Drawn first, so the immediate fill covers it and only the part still to go shows.
    AddFill(frame, "ImageLater", later, 0.5f);
    AddFill(frame, "Image", fill, 0.25f);
    Label(frame, "Text", "", Stretch(), 36.0f);
}

}  // namespace

void AddStatusPanel(engine::GameObject& canvas, CanvasParts& parts) {
    // A tray behind the bars keeps them readable over the board; it leaves room for
    // limits up to about twice the starting ones.
    engine::GameObject& panel =
        UiChild(canvas, "PropertylPanel",
                At({0.0f, 1.0f}, {24.0f, -36.0f}, look::kStatusPanelSize, {0.0f, 1.0f}));
    AddImage(panel, look::kTray, RoundedFill(look::kStatusPanelSize)).SetRaycastTarget(false);
    AddBar(panel, "FuelUI", "燃料", -24.0f, look::kFuel, look::kFuelLater);
    AddBar(panel, "HpUI", "生命", -110.0f, look::kHp, look::kHpLater);
    parts.propertylPanel = &panel.AddComponent<PropertylPanel>();
}

}  // namespace game::scene
