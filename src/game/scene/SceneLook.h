#pragma once
// The scene's look in numbers: colours, draw orders and interface sizes.

#include <array>
#include <utility>

#include "engine/core/Math.h"

namespace game::scene::look {

// --- world draw orders: board background < object cards < slots < train ---------------
inline constexpr int kBackgroundOrder = -100;
inline constexpr int kObjectCardOrder = 0;
inline constexpr int kDropSlotOrder = 5;
inline constexpr int kTrainCardOrder = 10;
/// Added to a card's order for its hide cover, drawn over its faces.
inline constexpr int kCoverOffset = 2;

// --- board background ----------------------------------------------------------------
inline constexpr engine::Color kSkyTop{0.42f, 0.68f, 0.93f, 1.0f};
inline constexpr engine::Color kSkyLow{0.78f, 0.89f, 0.97f, 1.0f};
inline constexpr engine::Color kGround{0.42f, 0.55f, 0.25f, 1.0f};
inline constexpr engine::Color kEarthTop{0.47f, 0.37f, 0.27f, 1.0f};
inline constexpr engine::Color kDeep{0.03f, 0.03f, 0.05f, 1.0f};

// --- interface -----------------------------------------------------------------------
inline constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
// Panels are solid: nothing of the board or the buttons shows through them.
inline constexpr engine::Color kTray{0.06f, 0.07f, 0.10f, 1.0f};
inline constexpr engine::Color kTrayLight{0.16f, 0.18f, 0.23f, 1.0f};
/// Beside the play area.
inline constexpr engine::Color kBackdrop{0.09f, 0.08f, 0.08f, 1.0f};
inline constexpr engine::Color kSlotOutline{0.85f, 0.88f, 0.95f, 0.75f};
inline constexpr engine::Color kBarFrame{0.08f, 0.08f, 0.10f, 0.88f};
inline constexpr engine::Color kFuel{1.0f, 0.69f, 0.12f, 1.0f};
inline constexpr engine::Color kFuelLater{1.0f, 0.92f, 0.70f, 1.0f};
inline constexpr engine::Color kHp{0.86f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kHpLater{1.0f, 0.78f, 0.78f, 1.0f};
inline constexpr engine::Color kButton{0.17f, 0.47f, 0.62f, 0.95f};
inline constexpr engine::Color kButtonWarm{0.80f, 0.45f, 0.14f, 0.95f};
inline constexpr engine::Color kButtonMuted{0.30f, 0.32f, 0.38f, 0.95f};
inline constexpr engine::Color kTitleBackground{0.05f, 0.07f, 0.12f, 1.0f};
inline constexpr engine::Color kLoadBackground{0.04f, 0.04f, 0.06f, 1.0f};
inline constexpr engine::Color kTextDim{0.78f, 0.80f, 0.86f, 1.0f};

/// The status panel's tray. Something more in it (a line below the bars): make it taller
/// here and place the new part from the tray's top; the screen fit keeps the whole tray in
/// its room, scaled down where the room is smaller.
inline constexpr engine::Vector2 kStatusPanelSize{780.0f, 190.0f};
/// The depth row hangs this far under the tray, this big: what lies below the status
/// panel's room must stay clear of it too.
inline constexpr float kDepthRowGap = 10.0f;
inline constexpr engine::Vector2 kDepthRowSize{520.0f, 72.0f};

/// A thumb-sized button, in canvas units (about 1.7 cm on a phone).
inline constexpr engine::Vector2 kThumbButton{180.0f, 180.0f};

/// The full-screen views and the room their content needs, centred: a smaller screen
/// shows them scaled down, whole.
inline constexpr std::array<std::pair<const char*, engine::Vector2>, 4> kFittedViews{{
    {"PrivacyAgreement", {960.0f, 1540.0f}},
    {"TitleView", {960.0f, 1000.0f}},
    {"LoadView", {900.0f, 480.0f}},
    {"TheEndView", {960.0f, 640.0f}},
}};

}  // namespace game::scene::look
