/*
 * Reads the board and the player every frame and refreshes the depth, the fuel mark with its
 * warning, the arrow home and the gravity sign. Update gathers what the cost of the way home
 * depends on in nowKey_ and calls WayHomeFuel only when that differs from costKey_; the result
 * waits in shown_.homeFuel, which must be set before ShowFuelMark reads it. shown_ is both the
 * state given to callers and the memory that lets unchanged depth and warning texts be skipped.
 * Without a player or a grid, HideAll resets everything.
 */
#include "game/hud/WayGuide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/card/CardManager.h"
#include "game/card/CarriageCardDisplay.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/hud/WayGuideTexts.h"
#include "game/record/Rules.h"
#include "game/record/WayHome.h"

namespace game {

namespace {

/// Where the arrow may stand, in the screen's 0..1 space: clear of the screen's edges and
/// below the status panel.
constexpr float kLeft = 0.07f;
constexpr float kRight = 0.93f;
constexpr float kBottom = 0.05f;
constexpr float kTop = 0.80f;
constexpr float kMarkWidth = 8.0f;

// Dark while the mark lies within the fuel left (on the fill), red once it lies beyond.
constexpr engine::Color kMarkColour{0.10f, 0.08f, 0.16f, 1.0f};
constexpr engine::Color kMarkLowColour{1.0f, 0.15f, 0.15f, 1.0f};

struct Compass {
    const char* name;
    const char* glyph;
};

/// Eight directions, counter-clockwise from the right, as the screen shows them (y up).
constexpr Compass kCompass[8] = {{"right", "→"},   {"up-right", "↗"},  {"up", "↑"},
                                 {"up-left", "↖"}, {"left", "←"},      {"down-left", "↙"},
                                 {"down", "↓"},    {"down-right", "↘"}};

const Compass& CompassOf(engine::Vector2 screenDirection) {
    constexpr float kPi = 3.14159265f;
    const float turns = std::atan2(screenDirection.y, screenDirection.x) / (2.0f * kPi);
    // Rounds to the nearest of eight 45-degree sectors, each centred on its direction. atan2
    // covers half a turn either way, so the sector lies between -4 and 4.
    const int sector = static_cast<int>(std::lround(turns * 8.0f));
    // The remainder keeps the sign in C++, so 8 is added before the second one: straight down is
    // -0.25 turns, sector -2, index 6, "down".
    return kCompass[((sector % 8) + 8) % 8];
}

/// Where a ray from `from` along `direction` leaves the arrow's box (0..1 space).
engine::Vector2 EdgePoint(engine::Vector2 from, engine::Vector2 direction) {
    // A start outside the box is pulled onto it first, so that none of the distances below is
    // negative.
    from = {std::clamp(from.x, kLeft, kRight), std::clamp(from.y, kBottom, kTop)};
    // The smallest t wins, as the ray leaves through the side it meets first. From (0.5, 0.5)
    // along (0.1, 0.5), the right side is at 4.3 and the top at 0.6, so the point is (0.56, 0.80).
    float t = 1.0e9f;
    if (direction.x > 0.0f) {
        t = std::min(t, (kRight - from.x) / direction.x);
    } else if (direction.x < 0.0f) {
        t = std::min(t, (kLeft - from.x) / direction.x);
    }
    if (direction.y > 0.0f) {
        t = std::min(t, (kTop - from.y) / direction.y);
    } else if (direction.y < 0.0f) {
        t = std::min(t, (kBottom - from.y) / direction.y);
    }
    // No side limits a direction of zero length, so t is still huge; the start point is used then.
    if (t > 1.0e8f) {
        t = 0.0f;
    }
    return {std::clamp(from.x + direction.x * t, kLeft, kRight),
            std::clamp(from.y + direction.y * t, kBottom, kTop)};
}

bool OnScreen(engine::Vector3 viewport) {
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

// Called every frame, so it acts only on a change. Null stands for a reference that is not set.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

// Refills the vector in place to reuse its memory, skipping members without a card. The pointers
// own nothing, and costKey_ keeps them between frames for comparison only, so do not read through
// them there.
void FillTrainRecords(const PlayerCardDisplay& player, std::vector<const Card*>& train) {
    train.clear();
    for (const auto& memberRef : player.carriageCardDisplays()) {
        if (const CarriageCardDisplay* member = memberRef.Get(); member && member->card) {
            train.push_back(member->card.get());
        }
    }
}

}  // namespace

void WayGuide::RemapReferences(const engine::CloneMap& map) {
    map.Remap(camera);
    map.Remap(depthText);
    map.Remap(homeArrow);
    map.Remap(homeArrowText);
    map.Remap(fuelMark);
    map.Remap(fuelMarkImage);
    map.Remap(fuelWarning);
    map.Remap(gravitySign);
}

void WayGuide::Update() {
    const CardManager* board = CardManager::instance;
    const PlayerCardDisplay* playerView = board != nullptr ? board->playerDisplay.Get() : nullptr;
    if (playerView == nullptr || board->player() == nullptr || !board->cardGrid().exists()) {
        HideAll();
        return;
    }
    const PlayerCard& player = *board->player();
    const int x = static_cast<int>(player.pos.x);
    const int y = static_cast<int>(player.pos.y);
    ShowDepth(y);

    // The grid itself is not part of the key: a change on it is noticed only through the round
    // count or another of these fields.
    nowKey_.rounds = board->roundsPlayed();
    nowKey_.x = x;
    nowKey_.y = y;
    nowKey_.strength = player.excavationDepth;
    nowKey_.fuelPerDig = player.fuelConsumption;
    FillTrainRecords(*playerView, nowKey_.train);
    if (!(nowKey_ == costKey_)) {
        shown_.homeFuel =
            WayHomeFuel(board->cardGrid(), {x, y}, {player.excavationDepth, player.fuelConsumption},
                        nowKey_.train);
        costKey_ = nowKey_;
    }
    ShowFuelMark(player.fuel, player.fuelLimit);

    const engine::Vector2 home{rules::kHomeColumn, rules::kSurfaceRows - 1.0f};
    ShowArrow(board->PosCconversion(player.pos), board->PosCconversion(home), RowsToSurface(y));
    ShowGravity(player.pos.y > rules::kGravityRow);
}

void WayGuide::HideAll() {
    // The remembered depth must go along with the text. Otherwise ShowDepth would take the same
    // row for unchanged when play resumes, and the label would stay blank.
    shown_ = Shown{};
    costKey_ = CostKey{};
    shownRows_ = -1;
    shownGlyph_ = nullptr;
    if (depthText) {
        depthText->SetText("");
    }
    SetShown(homeArrow ? &homeArrow->gameObject() : nullptr, false);
    SetShown(fuelMark ? &fuelMark->gameObject() : nullptr, false);
    SetShown(fuelWarning ? &fuelWarning->gameObject() : nullptr, false);
    SetShown(gravitySign.Get(), false);
}

void WayGuide::ShowDepth(int row) {
    if (shown_.depth == row) {
        return;
    }
    shown_.depth = row;
    if (depthText) {
        depthText->SetText(way_text::kDepth + std::to_string(row));
    }
}

void WayGuide::ShowArrow(engine::Vector2 player, engine::Vector2 home, int rows) {
    const engine::Camera* view = camera.Get();
    engine::GameObject* arrow = homeArrow ? &homeArrow->gameObject() : nullptr;
    const engine::Vector3 homeAt =
        view != nullptr ? view->WorldToViewportPoint({home.x, home.y, 0.0f}) : engine::Vector3{};
    // Without a camera the arrow stays hidden, and the early return below then keeps view from
    // being used as null.
    shown_.arrow = view != nullptr && !OnScreen(homeAt);
    shown_.rows = rows;
    SetShown(arrow, shown_.arrow);
    if (!shown_.arrow) {
        shown_.direction.clear();
        return;
    }
    const engine::Vector3 playerAt = view->WorldToViewportPoint({player.x, player.y, 0.0f});
    const engine::Vector2 along{homeAt.x - playerAt.x, homeAt.y - playerAt.y};
    const engine::Vector2 screen = view->screenSize();
    // The 0..1 offsets are scaled to pixels, or the angle would be wrong on a screen that is not
    // square. At 1600 by 900, (0.1, 0.07) becomes (160, 63), about 21 degrees, "right"; unscaled
    // it would be 35 degrees, "up-right".
    const Compass& compass = CompassOf({along.x * screen.x, along.y * screen.y});
    shown_.direction = compass.name;
    if (homeArrow) {
        // Anchors are in 0..1 space, so the unscaled offset is used here.
        const engine::Vector2 at = EdgePoint({playerAt.x, playerAt.y}, along);
        homeArrow->SetAnchors(at, at);
        homeArrow->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (homeArrowText) {
        homeArrowText->SetText(std::string(compass.glyph) + way_text::kHome + std::to_string(rows) +
                               way_text::kRows);
    }
}

void WayGuide::ShowFuelMark(int fuel, int fuelLimit) {
    const std::optional<int>& cost = shown_.homeFuel;
    // A cost equal to the fuel left already counts as low. A cost of 0 does not, even with an
    // empty tank.
    const bool low = cost.has_value() && *cost > 0 && *cost >= fuel;
    const char* warning = !cost.has_value() ? "none" : (low ? "low" : "");
    // Has to be compared before the next line overwrites the old warning.
    const bool warningChanged = shown_.warning != warning;
    shown_.warning = warning;
    const bool marked = cost.has_value() && *cost > 0 && fuelLimit > 0;
    SetShown(fuelMark ? &fuelMark->gameObject() : nullptr, marked);
    if (marked && fuelMark) {
        // The cost as a share of a full tank: 30 of 120 puts the mark a quarter of the way along,
        // and a cost above the limit stays at the end of the bar.
        const float at =
            std::clamp(static_cast<float>(*cost) / static_cast<float>(fuelLimit), 0.0f, 1.0f);
        fuelMark->SetAnchors({at, 0.0f}, {at, 1.0f});
        fuelMark->SetAnchoredPosition({0.0f, 0.0f});
        fuelMark->SetSizeDelta({kMarkWidth, 0.0f});
    }
    if (fuelMarkImage) {
        fuelMarkImage->SetColor(low ? kMarkLowColour : kMarkColour);
    }
    SetShown(fuelWarning ? &fuelWarning->gameObject() : nullptr, !shown_.warning.empty());
    // When the warning has just cleared, a text is written too, but the label is already hidden by
    // then.
    if (fuelWarning && warningChanged) {
        fuelWarning->SetText(low ? way_text::kFuelLow : way_text::kNoWay);
    }
}

void WayGuide::ShowGravity(bool inZone) {
    shown_.gravity = inZone;
    SetShown(gravitySign.Get(), inZone);
}

}  // namespace game
