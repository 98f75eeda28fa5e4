#include "game/screen/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace game {

namespace {

// Portrait keeps the phone's canvas (only screens much squarer or narrower than a phone
// get more units); landscape sizes its units by the height.
constexpr CanvasScaling kPortraitScaling{{1080.0f, 1920.0f}, 0.5f, {960.0f, 1700.0f}};
constexpr CanvasScaling kLandscapeScaling{{1080.0f, 1500.0f}, 1.0f, {2190.0f, 0.0f}};

constexpr float kStatusBar = 240.0f;
constexpr float kButtonBar = 200.0f;
constexpr float kCornerWidth = 250.0f;
/// A side narrower than this cannot hold the status panel and the buttons: such a screen
/// is laid out as a portrait one.
constexpr float kLeastSide = 350.0f;
/// Rows beyond the least, so that a camera off a cell's centre still shows them whole.
constexpr float kRowMargin = 0.25f;

/// Width ÷ height of the widest play area that still shows the least rows.
float WidestPlayAspect(const PlayFit& fit) {
    const float height = (fit.leastRows + kRowMargin) * std::fabs(fit.cellPitch.y);
    return height > 0.0f ? fit.targetWidth / height : 1.0f;
}

float ScaleOf(engine::Vector2 screen, const CanvasScaling& s) {
    return engine::Canvas::ScaleFactorFor(screen, s.reference, s.match, s.minimum);
}

void AddIfAny(std::vector<engine::Rect>& rooms, engine::Rect r) {
    if (r.width > 0.5f && r.height > 0.5f) {
        rooms.push_back(r);
    }
}

ScreenLayout Portrait(engine::Vector2 screen, const PlayFit& fit) {
    ScreenLayout l;
    l.scaling = kPortraitScaling;
    l.scaleFactor = ScaleOf(screen, l.scaling);
    const float w = screen.x / l.scaleFactor;
    const float h = screen.y / l.scaleFactor;
    l.canvas = {0.0f, 0.0f, w, h};
    const float playHeight = std::max(1.0f, h - kButtonBar);
    const float playWidth = std::min(w, playHeight * WidestPlayAspect(fit));
    const float left = (w - playWidth) * 0.5f;
    l.play = {left, kButtonBar, playWidth, playHeight};
    // The status panel lies over the top rows, as on a phone it always has: it is no
    // button, and the player's card stays well below it.
    l.status = {0.0f, h - kStatusBar, w, kStatusBar};
    l.buttons = {kCornerWidth, 0.0f, std::max(1.0f, w - kCornerWidth), kButtonBar};
    l.corner = {0.0f, 0.0f, kCornerWidth, kButtonBar};
    l.panels = {0.0f, kButtonBar, w, playHeight};
    AddIfAny(l.backdrop, {0.0f, 0.0f, w, kButtonBar});
    AddIfAny(l.backdrop, {0.0f, kButtonBar, left, playHeight});
    AddIfAny(l.backdrop, {l.play.xMax(), kButtonBar, w - l.play.xMax(), playHeight});
    return l;
}

ScreenLayout Landscape(engine::Vector2 screen, const PlayFit& fit) {
    ScreenLayout l;
    l.landscape = true;
    l.scaling = kLandscapeScaling;
    l.scaleFactor = ScaleOf(screen, l.scaling);
    const float w = screen.x / l.scaleFactor;
    const float h = screen.y / l.scaleFactor;
    l.canvas = {0.0f, 0.0f, w, h};
    const float playWidth = std::min(w, h * WidestPlayAspect(fit));
    const float side = (w - playWidth) * 0.5f;
    l.play = {side, 0.0f, playWidth, h};
    l.status = {0.0f, h - kStatusBar, side, kStatusBar};
    l.panels = {0.0f, 0.0f, side, h - kStatusBar};
    l.corner = {w - side, h - kStatusBar, side, kStatusBar};
    l.buttons = {w - side, 0.0f, side, h - kStatusBar};
    AddIfAny(l.backdrop, {0.0f, 0.0f, side, h});
    AddIfAny(l.backdrop, {w - side, 0.0f, side, h});
    return l;
}

}  // namespace

engine::Rect ScreenLayout::PlayViewport() const {
    if (canvas.width <= 0.0f || canvas.height <= 0.0f) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return {play.x / canvas.width, play.y / canvas.height, play.width / canvas.width,
            play.height / canvas.height};
}

ScreenLayout LayOutScreen(engine::Vector2 screenPixels, const PlayFit& fit) {
    const engine::Vector2 screen{std::max(1.0f, screenPixels.x), std::max(1.0f, screenPixels.y)};
    if (screen.x > screen.y) {
        ScreenLayout wide = Landscape(screen, fit);
        const float side = wide.status.width;
        if (side >= kLeastSide) {
            return wide;
        }
    }
    return Portrait(screen, fit);
}

int WholeCells(float extent, float pitch, float gap) {
    pitch = std::fabs(pitch);
    gap = std::fabs(gap);
    if (pitch <= 0.0f) {
        return 0;
    }
    return std::max(0, static_cast<int>(std::floor((extent + gap) / pitch + 1e-4f)));
}

float FitScale(engine::Vector2 natural, engine::Vector2 room) {
    float scale = 1.0f;
    if (natural.x > 0.0f) {
        scale = std::min(scale, room.x / natural.x);
    }
    if (natural.y > 0.0f) {
        scale = std::min(scale, room.y / natural.y);
    }
    return std::max(scale, 0.01f);
}

}  // namespace game
