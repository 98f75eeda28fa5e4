#pragma once
// The labels that show their text in the player's language.

#include "engine/core/GameObject.h"

namespace game {
class Localizer;
}

namespace game::scene {

/// Gives every text label under `root` a LocalText, but the typed-out text of speech
/// bubbles (their lines arrive whole in the player's language).
void AttachLocalTexts(engine::GameObject& root, Localizer& localizer);

}  // namespace game::scene
