// The notice line: a dark strip with one short line over the board. The screen's fit
// places its holder (above where the panels reach, clear of the status panel); the line
// grows a second line's height when its text needs one.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/CanvasSections.h"
#include "game/scene/SceneLook.h"
#include "game/scene/UiParts.h"
#include "game/ui/NoticeLine.h"

namespace game::scene {

namespace {

constexpr engine::Color kStrip{0.10f, 0.06f, 0.04f, 0.88f};
constexpr engine::Color kInk{1.0f, 0.86f, 0.55f, 1.0f};

}  // namespace

void AddNoticeLine(engine::GameObject& canvas) {
    engine::GameObject& holder = UiChild(
        canvas, "Notice", At({0.0f, 0.0f}, {540.0f, 1420.0f}, {1000.0f, 0.0f}, {0.5f, 0.0f}));
    engine::GameObject& line =
        UiChild(holder, "Line", Band(0.0f, 0.0f, NoticeLine::kOneLineHeight, 0.0f));
    // Only to read: taps go to what lies under it.
    AddImage(line, kStrip).SetRaycastTarget(false);
    Label(line, "Text", "", Stretch(12.0f), NoticeLine::kFontSize, engine::TextAnchor::MiddleCenter,
          kInk)
        .SetRaycastTarget(false);
    holder.AddComponent<NoticeLine>();
}

}  // namespace game::scene
