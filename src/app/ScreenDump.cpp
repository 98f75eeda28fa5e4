/*
 * Describes what the player sees as JSON, measured from the live scene. ScreenDump needs both the
 * camera and the canvas, and gathers the grid size, the controls, the panels, the status area and
 * the train's cells through the helpers above it. Controls are found by walking the canvas tree,
 * cutting each one to its masks and asking the event system what a click there would hit. The
 * engine's rects have their origin at the bottom left, so each one passes through RectJson to be
 * flipped before it is written.
 */
#include "app/ScreenDump.h"

#include <cmath>
#include <optional>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "game/card/CardDisplay.h"
#include "game/card/CardLayout.h"
#include "game/card/CardManager.h"
#include "game/card/PlayerCardDisplay.h"
#include "game/screen/ScreenLayout.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

/// Hundredths of a pixel are plenty, and keep the dump short.
double Pixels(float v) {
    // Widened to double before rounding, so that 12.3456 is written as 12.35 and not with a
    // float's stray digits.
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

/// A rect of screen pixels (bottom-left origin) as the dump writes it.
Json RectJson(engine::Rect r, float screenHeight) {
    // The top edge in the dump is the screen height less the rect's upper edge: on a screen 720
    // high, a rect with y 100 and height 50 reaches up to 150, so its y is written as 570.
    return Json::array(
        {Pixels(r.x), Pixels(screenHeight - r.yMax()), Pixels(r.width), Pixels(r.height)});
}

// Multiplies the alpha of the active canvas groups from the object up to its root, so two nested
// groups at 0.5 give 0.25 and one at 0 hides everything below it. Disabled groups do not count.
float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<engine::CanvasGroup>();
            group != nullptr && group->isActiveAndEnabled()) {
            alpha *= group->alpha();
        }
    }
    return alpha;
}

// A disabled button or toggle is no control, but either one being enabled is enough.
bool IsControl(const engine::GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    const auto* toggle = object.GetComponent<engine::Toggle>();
    return (button != nullptr && button->isActiveAndEnabled()) ||
           (toggle != nullptr && toggle->isActiveAndEnabled());
}

/// What of the control shows: its rect cut by the masks above it, on a visible layer.
std::optional<engine::Rect> ShownRect(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr || GroupAlpha(object) <= 0.0f) {
        return std::nullopt;
    }
    engine::Rect shown = rect->ScreenRect();
    if (const std::optional<engine::Rect> clip = engine::ClipRectFor(object)) {
        // A control scrolled partly out of a mask keeps only the part inside. One wholly outside
        // is left with no width or height and is dropped below.
        shown = engine::Intersect(shown, *clip);
    }
    if (shown.width <= 0.0f || shown.height <= 0.0f) {
        return std::nullopt;
    }
    return shown;
}

// Adds the shown controls of a subtree, parents before children. An inactive object ends the walk,
// since nothing under it can be active; a control that is merely masked or transparent does not,
// and its children are still looked at.
void AddControls(const engine::GameObject& object, const engine::EventSystem& events,
                 float screenHeight, Json& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (IsControl(object)) {
        if (const std::optional<engine::Rect> shown = ShownRect(object)) {
            // The centre is that of the shown part, not of the whole rect, whose centre may lie
            // behind a mask. The control is reachable only if the click target there is this very
            // object, so one lying under another that takes clicks is listed with false.
            const engine::GameObject* reached = events.ClickTargetAt(shown->center());
            out.push_back(Json{{"path", object.Path()},
                               {"rect", RectJson(*shown, screenHeight)},
                               {"reachable", reached == &object}});
        }
    }
    for (const auto& child : object.children()) {
        AddControls(*child, events, screenHeight, out);
    }
}

/// Whether `layer` (a child of the canvas root) hides the whole screen behind it: an
/// opaque picture over all of it.
bool CoversTheScreen(const engine::GameObject& layer, engine::Vector2 screen) {
    // A missing, disabled or even slightly transparent image does not cover, and neither does one
    // faded by a canvas group above it, since the layers behind would show through.
    const auto* image = layer.GetComponent<engine::Image>();
    const auto* rect = layer.GetComponent<engine::RectTransform>();
    if (!layer.activeInHierarchy() || image == nullptr || !image->isActiveAndEnabled() ||
        rect == nullptr || image->color().a < 1.0f || GroupAlpha(layer) < 1.0f) {
        return false;
    }
    const engine::Rect r = rect->ScreenRect();
    // Half a pixel of slack on each side, so that rounding in the layout does not make a
    // full-screen picture count as too small.
    constexpr float kSlack = 0.5f;
    return r.x <= kSlack && r.y <= kSlack && r.xMax() >= screen.x - kSlack &&
           r.yMax() >= screen.y - kSlack;
}

/// The controls shown: those of the layers from the last one that covers the screen on.
Json Controls(const engine::Canvas& canvas, const engine::EventSystem& events,
              engine::Vector2 screen) {
    const auto& layers = canvas.gameObject().children();
    // Later children lie over earlier ones, so the last covering layer wins: if layers 1 and 3 of
    // five cover the screen, the walk starts at 3. That layer is included because its own controls
    // show. If none covers, all are walked.
    std::size_t first = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (CoversTheScreen(*layers[i], screen)) {
            first = i;
        }
    }
    Json controls = Json::array();
    for (std::size_t i = first; i < layers.size(); ++i) {
        AddControls(*layers[i], events, screen.y, controls);
    }
    return controls;
}

/// The open panels and where they lie.
Json Panels(const engine::GameObject* area, float screenHeight) {
    Json panels = Json::array();
    if (area == nullptr) {
        return panels;
    }
    for (const auto& panel : area->children()) {
        const auto* rect = panel->GetComponent<engine::RectTransform>();
        // A panel faded to nothing counts as closed even while its object is active.
        if (rect != nullptr && panel->activeInHierarchy() && GroupAlpha(*panel) > 0.0f) {
            panels.push_back(Json{{"path", panel->Path()},
                                  {"rect", RectJson(rect->ScreenRect(), screenHeight)}});
        }
    }
    return panels;
}

/// The screen rect of the board cell at `pos`, as the camera shows it.
engine::Rect CellRect(const game::CardManager& board, const engine::Camera& camera,
                      engine::Vector2 pos) {
    // The cell position is first turned into a point local to the card layout, then into a world
    // point by the layout's transform. Without a layout the local point is used as the world
    // point.
    const engine::Vector2 local = board.PosCconversion(pos);
    engine::Vector3 centre{local.x, local.y, 0.0f};
    if (const game::CardLayout* layout = board.mainCardLayout.Get()) {
        centre = layout->transform().TransformPoint(centre);
    }
    const engine::Vector2 half{std::fabs(board.cardSize.x) * 0.5f,
                               std::fabs(board.cardSize.y) * 0.5f};
    // Two opposite corners are projected, and the rect is rebuilt from their minimum and distance,
    // so its size stays positive whichever way round they land on the screen.
    const engine::Vector3 low =
        camera.WorldToScreenPoint({centre.x - half.x, centre.y - half.y, 0.0f});
    const engine::Vector3 high =
        camera.WorldToScreenPoint({centre.x + half.x, centre.y + half.y, 0.0f});
    return {std::fmin(low.x, high.x), std::fmin(low.y, high.y), std::fabs(high.x - low.x),
            std::fabs(high.y - low.y)};
}

Json TrainCells(const game::CardManager& board, const engine::Camera& camera, float screenHeight) {
    Json cells = Json::array();
    const game::PlayerCardDisplay* player = board.playerDisplay.Get();
    if (player == nullptr) {
        return cells;
    }
    for (const auto& member : player->carriageCardDisplays()) {
        // Members that are gone or have no card have no position to report and are skipped.
        if (const auto* view = member.Get(); view != nullptr && view->card) {
            const engine::Vector2 pos = view->card->pos;
            cells.push_back(Json{{"pos", Json::array({pos.x, pos.y})},
                                 {"rect", RectJson(CellRect(board, camera, pos), screenHeight)}});
        }
    }
    return cells;
}

/// The status panel with the depth row that hangs under it.
Json StatusRect(const engine::GameObject* panel, float screenHeight) {
    // Null when the panel is missing or inactive, which tells a reader that no status is shown.
    const auto* rect = panel != nullptr ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !panel->activeInHierarchy()) {
        return nullptr;
    }
    engine::Rect whole = rect->ScreenRect();
    const engine::GameObject* row = panel->Find("DepthUI");
    if (const auto* depth = row != nullptr ? row->GetComponent<engine::RectTransform>() : nullptr;
        depth != nullptr && row->activeInHierarchy()) {
        const engine::Rect below = depth->ScreenRect();
        const float x = std::fmin(whole.x, below.x);
        const float y = std::fmin(whole.y, below.y);
        // The union of both rects: the far edges are compared first, then the near corner is taken
        // off. Spans of 10 to 110 and 0 to 90 across give x 0 and width 110.
        whole = {x, y, std::fmax(whole.xMax(), below.xMax()) - x,
                 std::fmax(whole.yMax(), below.yMax()) - y};
    }
    return RectJson(whole, screenHeight);
}

}  // namespace

nlohmann::ordered_json ScreenDump(GameSession& session) {
    engine::Scene& scene = session.scene();
    const auto& refs = session.refs();
    const engine::Camera* camera = refs.mainCamera.Get();
    const engine::Canvas* canvas = refs.canvas.Get();
    if (camera == nullptr || canvas == nullptr) {
        return nullptr;
    }
    const engine::Vector2 size = camera->screenSize();
    Json screen{{"width", size.x}, {"height", size.y}};
    const engine::Rect view = camera->ViewRect();
    const engine::Vector2 card = session.content().settings.cardSize;
    const engine::Vector2 gap = session.content().settings.spacing;
    // The step from one column to the next is card width plus gap, both taken without their sign:
    // a width of -2 and a gap of 0.5 make a step of 2.5. Rows follow the same rule.
    screen["columns"] = game::WholeCells(view.width, std::fabs(card.x) + std::fabs(gap.x), gap.x);
    screen["rows"] = game::WholeCells(view.height, std::fabs(card.y) + std::fabs(gap.y), gap.y);
    screen["play"] = RectJson(camera->pixelRect(), size.y);

    screen["controls"] = Controls(*canvas, scene.Service<engine::EventSystem>(), size);
    // The lookups may find nothing: Panels then gives an empty array and StatusRect gives null, so
    // the keys are present either way.
    screen["panels"] = Panels(canvas->gameObject().Find("Panels"), size.y);
    screen["status"] = StatusRect(canvas->gameObject().Find("PropertylPanel"), size.y);
    const game::CardManager* board = refs.cardManager.Get();
    screen["train"] = board != nullptr ? TrainCells(*board, *camera, size.y) : Json::array();
    return screen;
}

// The camera is needed only for the screen height that the flip uses, yet without it the result is
// null even when the line shows.
nlohmann::ordered_json NoticeRect(GameSession& session) {
    const engine::Camera* camera = session.refs().mainCamera.Get();
    const engine::Canvas* canvas = session.refs().canvas.Get();
    const engine::GameObject* line =
        canvas != nullptr ? canvas->gameObject().Find("Notice/Line") : nullptr;
    const auto* rect = line != nullptr ? line->GetComponent<engine::RectTransform>() : nullptr;
    if (camera == nullptr || rect == nullptr || !line->activeInHierarchy()) {
        return nullptr;
    }
    return RectJson(rect->ScreenRect(), camera->screenSize().y);
}

}  // namespace app
