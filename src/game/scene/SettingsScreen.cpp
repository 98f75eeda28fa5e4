// The settings panel: a dimmed screen with a tray of three rows (music, effects, language)
// and a close button; the gear that opens it sits in the top right corner.

#include "game/scene/SettingsScreen.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Painter.h"
#include "game/scene/SceneLook.h"
#include "game/scene/ScenePictures.h"
#include "game/scene/UiParts.h"
#include "game/ui/SettingsPanel.h"

namespace game::scene {

namespace {

constexpr engine::Vector2 kGearButton{150.0f, 150.0f};
constexpr engine::Vector2 kTray{940.0f, 860.0f};
constexpr engine::Vector2 kStepButton{140.0f, 130.0f};
constexpr engine::Vector2 kLanguageButton{260.0f, 130.0f};
// Centre of a row's label, measured from the row's centre: at 260 units wide it runs from -430 to
// -170, inside the 880-unit row and clear of the buttons, which start at -70 or -130.
constexpr float kRowLabelX = -300.0f;

/// A white gear; its hole is painted in the button's own grey.
engine::SpritePtr GearPicture() {
    constexpr int kSize = 96;
    return std::make_shared<engine::Sprite>("Gear", kSize, kSize, [] {
        paint::Canvas canvas(kSize, kSize);
        const paint::Point centre{48.0f, 48.0f};
        constexpr int kTeeth = 8;
        // Each tooth: up its flank, across its top, down again, across the gap.
        constexpr std::array<float, 4> kAt{0.0f, 0.15f, 0.4f, 0.55f};
        std::vector<paint::Point> outline;
        for (int i = 0; i < kTeeth * 4; ++i) {
            // Whole teeth from i / 4 plus a share of one from kAt, turned into radians: i = 5
            // gives (1 + 0.15) * 2π / 8, about 0.90, the first top corner of the second tooth.
            const float a = (static_cast<float>(i / 4) + kAt[static_cast<std::size_t>(i % 4)]) *
                            2.0f * std::numbers::pi_v<float> / static_cast<float>(kTeeth);
            // Steps 1 and 2 are the tooth's top at radius 42, steps 0 and 3 its foot at 31; 48 +
            // 42 = 90 keeps the points inside the 96-unit picture.
            const float r = i % 4 == 1 || i % 4 == 2 ? 42.0f : 31.0f;
            outline.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        }
        canvas.Polygon(outline, {255, 255, 255, 255});
        // Painted after the polygon, or the white would cover it. The grey is written out here,
        // not read from look::kButtonMuted, so a change to one needs a change to the other.
        canvas.Circle(centre, 13.0f, {77, 82, 97, 255});
        return std::move(canvas).Take();
    });
}

engine::Button& GearButton(engine::GameObject& holder) {
    engine::GameObject& object =
        UiChild(holder, "SettingsButton", At({1.0f, 1.0f}, {-100.0f, -100.0f}, kGearButton));
    AddImage(object, look::kButtonMuted, RoundedFill(kGearButton, 36.0f));
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& gear = UiChild(object, "Gear", Stretch(22.0f));
    // The picture takes no raycasts, so a tap on the gear lands on the button's own image below
    // it.
    AddImage(gear, engine::Color::White(), GearPicture()).SetRaycastTarget(false);
    return button;
}

// Carries a row's parts back to AddPanel; the pointers own nothing, as the components belong to
// the row's objects.
struct VolumeRow {
    engine::Button* down = nullptr;
    engine::Text* value = nullptr;
    engine::Button* up = nullptr;
};

// `y` is the height of the row's centre above the tray's centre. Left to right the controls cover
// -70 to 70, 80 to 260 and 270 to 410, so 10 units separate them and the last stays inside the
// row's half width of 440.
VolumeRow AddVolumeRow(engine::GameObject& tray, const char* name, const char* label, float y) {
    engine::GameObject& row = UiChild(tray, name, At({0.5f, 0.5f}, {0.0f, y}, {880.0f, 150.0f}));
    Label(row, "Label", label, At({0.5f, 0.5f}, {kRowLabelX, 0.0f}, {260.0f, 120.0f}), 56.0f,
          engine::TextAnchor::MiddleLeft);
    VolumeRow parts;
    parts.down = &ButtonChild(row, "Down", "−", At({0.5f, 0.5f}, {0.0f, 0.0f}, kStepButton),
                              look::kButton, 72.0f);
    parts.value =
        &Label(row, "Value", "100%", At({0.5f, 0.5f}, {170.0f, 0.0f}, {180.0f, 120.0f}), 56.0f);
    parts.up = &ButtonChild(row, "Up", "+", At({0.5f, 0.5f}, {340.0f, 0.0f}, kStepButton),
                            look::kButton, 72.0f);
    return parts;
}

// Stores its two buttons in `settings` directly. They cover -130 to 130 and 160 to 420 of the row,
// and both begin in the muted colour.
void AddLanguageRow(engine::GameObject& tray, SettingsPanel& settings, float y) {
    engine::GameObject& row =
        UiChild(tray, "Language", At({0.5f, 0.5f}, {0.0f, y}, {880.0f, 150.0f}));
    Label(row, "Label", "语言", At({0.5f, 0.5f}, {kRowLabelX, 0.0f}, {260.0f, 120.0f}), 56.0f,
          engine::TextAnchor::MiddleLeft);
    // Each language is named in itself, so that a player who reads only one finds it.
    settings.chinese =
        &ButtonChild(row, "Chinese", "中文", At({0.5f, 0.5f}, {0.0f, 0.0f}, kLanguageButton),
                     look::kButtonMuted, 56.0f);
    settings.english =
        &ButtonChild(row, "English", "English", At({0.5f, 0.5f}, {290.0f, 0.0f}, kLanguageButton),
                     look::kButtonMuted, 56.0f);
}

engine::GameObject& AddPanel(engine::GameObject& holder, SettingsPanel& settings) {
    engine::GameObject& panel = UiChild(holder, "SettingsPanel", Stretch());
    engine::GameObject& backdrop = UiChild(panel, "Backdrop", Stretch());
    AddImage(backdrop, {0.0f, 0.0f, 0.0f, 0.6f});
    settings.backdrop = &backdrop.AddComponent<engine::Button>();

    engine::GameObject& tray = UiChild(panel, "Tray", At({0.5f, 0.5f}, {}, kTray));
    // Opaque, and a ray target: a tap on the tray is not a tap beside it.
    AddImage(tray, {0.10f, 0.11f, 0.15f, 1.0f}, RoundedFill(kTray, 36.0f));
    Label(tray, "Title", "设置", Band(1.0f, -110.0f, 120.0f, 0.5f), 80.0f);
    settings.closeButton =
        &ButtonChild(tray, "CloseButton", "×", At({1.0f, 1.0f}, {-90.0f, -90.0f}, {130.0f, 130.0f}),
                     look::kButtonMuted, 80.0f);
    // Row centres lie 210 apart, 60 more than a row's height; the lowest row ends at -365, above
    // the tray's bottom edge at -430.
    const VolumeRow music = AddVolumeRow(tray, "Music", "音乐", 130.0f);
    settings.musicDown = music.down;
    settings.musicValue = music.value;
    settings.musicUp = music.up;
    const VolumeRow effects = AddVolumeRow(tray, "Effects", "音效", -80.0f);
    settings.effectsDown = effects.down;
    settings.effectsValue = effects.value;
    settings.effectsUp = effects.up;
    AddLanguageRow(tray, settings, -290.0f);
    panel.SetActive(false);
    return panel;
}

}  // namespace

SettingsPanel& AddSettings(engine::GameObject& canvas) {
    engine::GameObject& holder = UiChild(canvas, "Settings", Stretch());
    auto& settings = holder.AddComponent<SettingsPanel>();
    // The component exists before its parts, as AddPanel fills its fields. The gear goes in before
    // the panel, so the open panel's full-screen backdrop lies over it.
    settings.openButton = &GearButton(holder);
    settings.panel = &AddPanel(holder, settings);
    return settings;
}

}  // namespace game::scene
