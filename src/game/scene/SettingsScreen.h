#pragma once
// The settings button and panel, and the labels that show their text in the player's
// language.

#include "engine/core/GameObject.h"

namespace game {
class Localizer;
class SettingsPanel;
}  // namespace game

namespace game::scene {

/// Adds "Settings" (the button in the top right corner and the panel it opens) to the
/// canvas, in front of what is there; the holder stays active, the panel starts closed.
SettingsPanel& AddSettings(engine::GameObject& canvas);

/// Gives every text label under `root` a LocalText, but the typed-out text of speech
/// bubbles (their lines arrive whole in the player's language).
void AttachLocalTexts(engine::GameObject& root, Localizer& localizer);

}  // namespace game::scene
