// The notice line: a dark strip with one short line, above where the panels reach, so that
// it is read over the board and over an open panel alike.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/UiParts.h"
#include "game/ui/NoticeLine.h"

namespace game::scene {

namespace {

/// Just above the top of the crafting panel, the tallest one.
constexpr float kLineBottom = 1420.0f;
constexpr float kLineHeight = 92.0f;
constexpr engine::Color kStrip{0.10f, 0.06f, 0.04f, 0.88f};
constexpr engine::Color kInk{1.0f, 0.86f, 0.55f, 1.0f};

}  // namespace

void AddNoticeLine(engine::GameObject& canvas) {
    engine::GameObject& holder = UiChild(canvas, "Notice", Stretch());
    engine::GameObject& line =
        UiChild(holder, "Line", Band(0.0f, kLineBottom, kLineHeight, 0.0f, 40.0f));
    // Only to read: taps go to what lies under it.
    AddImage(line, kStrip).SetRaycastTarget(false);
    Label(line, "Text", "", Stretch(12.0f), 42.0f, engine::TextAnchor::MiddleCenter, kInk)
        .SetRaycastTarget(false);
    holder.AddComponent<NoticeLine>();
}

}  // namespace game::scene
