#pragma once
// The settings button and the panel it opens.

#include "engine/core/GameObject.h"

namespace game {
class SettingsPanel;
}  // namespace game

namespace game::scene {

/// Adds "Settings" (the button in the top right corner and the panel it opens) to the
/// canvas, in front of what is there; the holder stays active, the panel starts closed.
SettingsPanel& AddSettings(engine::GameObject& canvas);

}  // namespace game::scene
