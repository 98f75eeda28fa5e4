/*
 * Turns the screen's size into a layout of rooms and places the interface and the camera's
 * viewport in them. Apply computes the layout once and stores it in layout_; the Place methods and
 * AimCamera then read it, so they are only meaningful after that step. Interface parts are
 * anchored to their parent's bottom-left corner and positioned in canvas units with y pointing up.
 * A reference that is not set is skipped, except the canvas, without which nothing is placed.
 */
#include "game/scene/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/scene/CameraFitAdjuster.h"
#include "game/scene/SceneLook.h"
#include "game/ui/NoticeLine.h"

namespace game::scene {

namespace {

/// The status panel's margins from the top-left corner of its room.
constexpr engine::Vector2 kStatusMargin{24.0f, 36.0f};
/// Thumb buttons: centres from the room's right edge (portrait row, landscape column).
constexpr float kFirstButtonIn = 120.0f;
// Centre to centre, so 180-unit buttons are left with a gap of 30.
constexpr float kButtonStep = 210.0f;
constexpr float kColumnIn = 140.0f;
constexpr float kColumnFirstUp = 140.0f;
/// The speech bubbles' area sits this far above the middle of the play area.
constexpr float kDialogAbovePlay = 200.0f;
/// The notice line: in from the play area's sides, apart from what it must not cover, and
/// in landscape (where the panels open beside the board) this far up the play area.
constexpr float kNoticeInset = 24.0f;
constexpr float kNoticeClearance = 12.0f;
constexpr float kNoticeUpLandscape = 0.18f;

void SetScale(engine::RectTransform& rect, float scale) {
    rect.transform().SetLocalScale({scale, scale, 1.0f});
}

/// Fills `room` with `rect` in units scaled so that `natural` fits the room.
void CoverRoom(engine::RectTransform& rect, engine::Rect room, engine::Vector2 natural) {
    // Dividing the room by the scale cancels the scaling: a room 480 wide at scale 0.5 gets a rect
    // 960 units wide, drawn 480 wide. The rect thus covers the room whatever its shape, while its
    // content is laid out in the larger units.
    const float scale = FitScale(natural, {room.width, room.height});
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({room.x, room.y});
    rect.SetSizeDelta({room.width / scale, room.height / scale});
    SetScale(rect, scale);
}

}  // namespace

PlayFit PlayFitOf(const Settings& settings) {
    PlayFit fit;
    // The sum is taken before the sign is dropped, so a downward axis with size -3 and spacing
    // -0.5 gives a pitch of 3.5.
    fit.cellPitch = {std::fabs(settings.cardSize.x + settings.spacing.x),
                     std::fabs(settings.cardSize.y + settings.spacing.y)};
    fit.cellGap = {std::fabs(settings.spacing.x), std::fabs(settings.spacing.y)};
    fit.targetWidth = settings.targetWidth;
    return fit;
}

// Unlike CoverRoom, this keeps the rect at its natural size and only scales it. The same anchor
// serves as pivot and as point in the room, so {0, 1} pins the top-left corners together and the
// rect shrinks towards that corner.
void ScreenFit::PlaceInRoom(engine::RectTransform& rect, engine::Rect room, engine::Vector2 natural,
                            engine::Vector2 anchor) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition({room.x + anchor.x * room.width, room.y + anchor.y * room.height});
    rect.SetSizeDelta(natural);
    SetScale(rect, FitScale(natural, {room.width, room.height}));
}

// Moves the centre only; the rect's size and scale stay as they were built.
void ScreenFit::PlaceAt(engine::RectTransform& rect, engine::Vector2 centre) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
}

// Each run sets absolute values rather than adjusting the previous ones, so it can be repeated
// whenever the screen changes. The canvas gets its scaling from the same layout as the parts,
// which keeps their units in agreement.
void ScreenFit::Apply() {
    engine::Canvas* c = canvas.Get();
    if (c == nullptr) {
        return;
    }
    layout_ = LayOutScreen(c->screenSize(), fit);
    c->SetReferenceResolution(layout_.scaling.reference);
    c->SetMatchWidthOrHeight(layout_.scaling.match);
    c->SetMinimumSize(layout_.scaling.minimum);

    const engine::Rect room = layout_.status;
    // With y pointing up, the top margin comes off the height alone and y stays put. The width
    // loses the margin on both sides. The floor of 1 keeps the room's size positive for the scale
    // computed from it.
    const engine::Rect statusInside{room.x + kStatusMargin.x, room.y,
                                    std::max(1.0f, room.width - 2.0f * kStatusMargin.x),
                                    std::max(1.0f, room.height - kStatusMargin.y)};
    if (engine::RectTransform* status = statusPanel.Get()) {
        PlaceInRoom(*status, statusInside, look::kStatusPanelSize, {0.0f, 1.0f});
    }
    // Takes the same inner room as the status panel, so that both work out the same panel scale.
    PlaceNotice(statusInside);
    if (engine::RectTransform* area = panels.Get()) {
        CoverRoom(*area, layout_.panels, kPanelsNatural);
    }
    if (engine::RectTransform* area = dialogArea.Get()) {
        area->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        area->SetAnchoredPosition(layout_.play.center() + engine::Vector2{0.0f, kDialogAbovePlay});
    }
    PlaceButtons();
    PlaceBackdrop();
    PlaceViews();
    AimCamera();
}

void ScreenFit::PlaceNotice(engine::Rect statusInside) {
    engine::RectTransform* holder = noticeLine.Get();
    if (holder == nullptr) {
        return;
    }
    const engine::Rect play = layout_.play;
    float bottom = play.y + play.height * kNoticeUpLandscape;
    if (!layout_.landscape) {
        // Above the tallest panel, which rises from the button bar, and below the status
        // panel with its depth row, which lies over the board's top rows.
        const engine::Rect area = layout_.panels;
        // Repeats the scale CoverRoom gives the panels' area, to find how high their natural
        // height reaches on the canvas.
        const float panelsTop =
            area.y + kPanelsNatural.y * FitScale(kPanelsNatural, {area.width, area.height});
        const float statusScale =
            FitScale(look::kStatusPanelSize, {statusInside.width, statusInside.height});
        // The depth row hangs from the tray and shrinks with it, so the whole 190 + 10 + 72 = 272
        // units are scaled. At scale 0.5 the block ends 136 below the room's top.
        const float statusBottom =
            statusInside.yMax() -
            (look::kStatusPanelSize.y + look::kDepthRowGap + look::kDepthRowSize.y) * statusScale;
        // Sits just above the panels unless that would leave too little space under the status
        // block. Space for two lines is reserved even when one is shown, because the line can
        // grow.
        bottom = std::min(panelsTop + kNoticeClearance,
                          statusBottom - kNoticeClearance - NoticeLine::kTwoLinesHeight);
        // Applied last, so in a short play area staying above its bottom edge takes precedence
        // over the clearances.
        bottom = std::max(bottom, play.y);
    }
    holder->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    holder->SetPivot({0.5f, 0.0f});
    holder->SetAnchoredPosition({play.center().x, bottom});
    // The holder is only a baseline of the right width; the line inside it brings its own height.
    holder->SetSizeDelta({std::max(1.0f, play.width - 2.0f * kNoticeInset), 0.0f});
}

void ScreenFit::PlaceButtons() {
    const engine::Rect room = layout_.buttons;
    engine::Vector2 first;
    engine::Vector2 step;
    if (layout_.landscape) {
        // In a room narrower than 280 the column moves to the middle: a width of 200 puts the
        // centres 100 from the edge.
        first = {room.xMax() - std::min(kColumnIn, room.width * 0.5f), room.y + kColumnFirstUp};
        step = {0.0f, kButtonStep};
    } else {
        first = {room.xMax() - kFirstButtonIn, room.center().y};
        // Negative, so the portrait row runs leftwards from the right edge: in a room ending at
        // 1080 the centres are at 960, 750 and 540.
        step = {-kButtonStep, 0.0f};
    }
    if (engine::RectTransform* sensing = sensingButton.Get()) {
        PlaceAt(*sensing, first);
    }
    if (engine::RectTransform* upgrades = buttonLayout.Get()) {
        PlaceAt(*upgrades, first + step);
    }
    if (engine::RectTransform* log = chatLogButton.Get()) {
        PlaceAt(*log, first + step * 2.0f);
    }
    if (engine::RectTransform* settings = settingsButton.Get()) {
        PlaceAt(*settings, layout_.corner.center());
    }
}

void ScreenFit::PlaceBackdrop() {
    for (std::size_t i = 0; i < backdrop.size(); ++i) {
        engine::RectTransform* part = backdrop[i].Get();
        if (part == nullptr) {
            continue;
        }
        // The layout may name fewer areas than there are parts. Spare parts are switched off, and
        // switched on again when a later layout needs them.
        const bool used = i < layout_.backdrop.size();
        part->gameObject().SetActive(used);
        if (used) {
            CoverRoom(*part, layout_.backdrop[i], {});
        }
    }
}

void ScreenFit::PlaceViews() {
    for (const FittedView& fitted : views) {
        if (engine::RectTransform* view = fitted.view.Get()) {
            // Views take the whole canvas, not just the play area, so their background leaves no
            // edge uncovered while the content is scaled to fit.
            CoverRoom(*view, layout_.canvas, fitted.natural);
        }
    }
}

void ScreenFit::AimCamera() {
    engine::Camera* main = camera.Get();
    if (main == nullptr) {
        return;
    }
    // Must be set before the adjuster runs, since the adjuster works from the viewport's shape.
    main->viewport = layout_.PlayViewport();
    // The view's size follows the viewport's shape now, not a frame later.
    if (auto* adjuster = main->gameObject().GetComponent<CameraFitAdjuster>()) {
        adjuster->Apply();
    }
}

// Redirects the references when the object is cloned. A new reference used by the fit needs its
// own line here, including any held inside a list, as the backdrop parts and views are.
void ScreenFit::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvas);
    map.Remap(camera);
    map.Remap(statusPanel);
    map.Remap(sensingButton);
    map.Remap(buttonLayout);
    map.Remap(settingsButton);
    map.Remap(chatLogButton);
    map.Remap(panels);
    map.Remap(dialogArea);
    map.Remap(noticeLine);
    for (auto& part : backdrop) {
        map.Remap(part);
    }
    for (FittedView& fitted : views) {
        map.Remap(fitted.view);
    }
}

}  // namespace game::scene
