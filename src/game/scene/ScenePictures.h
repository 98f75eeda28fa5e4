#pragma once
// The scene's own pictures (frames, trays, gradients), painted by code on first use.
// White shapes are tinted by the colour of the image or sprite renderer that shows them.

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace game::scene {

/// A rounded, outlined cell the size of a card: a drop place on the board.
engine::SpritePtr BoardSlotFrame();
/// A rounded, outlined square for the slots of the panels.
engine::SpritePtr PanelSlotFrame();
/// A filled rounded rectangle painted at `size` (canvas units, one pixel each), so that it
/// keeps round corners when drawn at that size.
engine::SpritePtr RoundedFill(engine::Vector2 size, float radius = 24.0f);
/// A filled disc, behind a stack number.
engine::SpritePtr Disc();
/// A top-to-bottom gradient, stretched over a band of the board's background.
engine::SpritePtr VerticalGradient(engine::Color top, engine::Color bottom);

}  // namespace game::scene
