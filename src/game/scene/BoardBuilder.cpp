// The board layout object and the board's background: a sky over the surface rows, a strip
// of ground under the stations, and earth darkening from the first generated row down to
// near black at row 99. The background also carries the collider that taps on empty
// cells hit.

#include <algorithm>
#include <cmath>

#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "game/card/CardLayout.h"
#include "game/record/Rules.h"
#include "game/scene/SceneLook.h"
#include "game/scene/SceneParts.h"
#include "game/scene/ScenePictures.h"
#include "game/screen/SpriteEnble.h"

namespace game::scene {

namespace {

/// Behind every card (the cards stand at z = 0), so that point queries find a card first.
constexpr float kBackgroundDepth = 1.0f;
/// World units of background beyond the board's sides and ends, for views at an edge.
constexpr float kMargin = 8.0f;

/// The world y of the boundary between row `row` - 1 and row `row`.
float RowEdge(const Settings& settings, float row) {
    return CellCentre(settings, 0.0f, row - 0.5f).y;
}

void AddBand(engine::GameObject& background, const char* name, float left, float right, float topY,
             float bottomY, engine::Color top, engine::Color bottom, int order) {
    engine::GameObject& band = background.AddChild(name);
    band.transform().SetLocalPosition({(left + right) * 0.5f, (topY + bottomY) * 0.5f, 0.0f});
    auto& sprite = band.AddComponent<engine::SpriteRenderer>(VerticalGradient(top, bottom));
    sprite.SetSize({std::fabs(right - left), std::fabs(topY - bottomY)});
    sprite.sortingOrder = order;
    // The sky is out of sight for most of a game, the deep earth for all of its start.
    band.AddComponent<SpriteEnble>();
}

}  // namespace

engine::Vector2 CellCentre(const Settings& settings, float x, float y) {
    return {x * settings.cardSize.x + x * settings.spacing.x,
            y * settings.cardSize.y + y * settings.spacing.y};
}

BoardParts BuildBoard(const Settings& settings) {
    BoardParts parts;
    parts.layout = engine::GameObject::CreateDetached("CardLayout");
    auto& layout = parts.layout->AddComponent<CardLayout>();
    layout.cellSize = {settings.cardSize.x, settings.cardSize.y};
    layout.spacing = settings.spacing;
    layout.rowMaximum = std::max(1, static_cast<int>(settings.mapSize.x));
    parts.cardLayout = &layout;

    parts.background = engine::GameObject::CreateDetached("BoardBackground");
    engine::GameObject& background = *parts.background;
    background.transform().SetLocalPosition({0.0f, 0.0f, kBackgroundDepth});

    const float columns = settings.mapSize.x;
    const float rows = settings.mapSize.y;
    const float firstX = CellCentre(settings, -0.5f, 0.0f).x;
    const float lastX = CellCentre(settings, columns - 0.5f, 0.0f).x;
    const float left = std::fmin(firstX, lastX);
    const float right = std::fmax(firstX, lastX);
    // Rows may run up or down the screen; "up" here is towards home.
    const float towardsHome = RowEdge(settings, 0.0f) > RowEdge(settings, 1.0f) ? 1.0f : -1.0f;
    const float sky = RowEdge(settings, 0.0f) + towardsHome * kMargin * 2.0f;

    AddBand(background, "Sky", left - kMargin, right + kMargin, sky, RowEdge(settings, 6.5f),
            look::kSkyTop, look::kSkyLow, look::kBackgroundOrder);
    AddBand(background, "Ground", left - kMargin, right + kMargin, RowEdge(settings, 6.5f),
            RowEdge(settings, rules::kSurfaceRows), look::kGround, look::kEarthTop,
            look::kBackgroundOrder);
    AddBand(background, "Earth", left - kMargin, right + kMargin,
            RowEdge(settings, rules::kSurfaceRows), RowEdge(settings, 100.0f), look::kEarthTop,
            look::kDeep, look::kBackgroundOrder);
    AddBand(background, "Abyss", left - kMargin, right + kMargin, RowEdge(settings, 100.0f),
            RowEdge(settings, std::fmax(rows, 100.0f)) - towardsHome * kMargin, look::kDeep,
            look::kDeep, look::kBackgroundOrder);

    // Every cell of the board, so that a tap on an empty cell still hits something.
    const engine::Vector2 first = CellCentre(settings, 0.0f, 0.0f);
    const engine::Vector2 last = CellCentre(settings, columns - 1.0f, rows - 1.0f);
    const engine::Vector2 pitch = CellCentre(settings, 1.0f, 1.0f);
    auto& collider = background.AddComponent<engine::BoxCollider2D>();
    collider.offset = (first + last) * 0.5f;
    collider.size = {std::fabs(pitch.x) * columns, std::fabs(pitch.y) * rows};
    return parts;
}

}  // namespace game::scene
