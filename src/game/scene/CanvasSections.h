#pragma once
// The sections of the screen canvas, each added under the canvas root by its own file.

#include "game/scene/SceneParts.h"

namespace game::scene {

/// The status panel "PropertylPanel" with its fuel and hit-point bars.
void AddStatusPanel(engine::GameObject& canvas, CanvasParts& parts);
/// The title view with its start button.
void AddTitleView(engine::GameObject& canvas, CanvasParts& parts);
/// The loading view with its bar, its text and its closing effect.
void AddLoadView(engine::GameObject& canvas, CanvasParts& parts);
/// The black overlay of the death sequence.
void AddDeadBlack(engine::GameObject& canvas, CanvasParts& parts);

}  // namespace game::scene
