#pragma once
// The card pictures and interface shapes, painted by code. Every sprite paints itself on
// first use, so building the catalogue costs nothing until something is drawn.

#include <string>

#include "engine/core/Bitmap.h"
#include "engine/core/Sprite.h"
#include "game/content/PictureStyle.h"

namespace game {

/// Card pictures are 96 × 140 pixels, drawn 0.38 world units wide.
inline constexpr int kCardPictureWidth = 96;
inline constexpr int kCardPictureHeight = 140;
inline constexpr float kCardPixelsPerUnit = 96.0f / 0.38f;

/// The face of a card: a framed picture of its motif, named `id`.
engine::SpritePtr MakeCardFace(const std::string& id, const PictureStyle& style);
/// The one dark patterned back every card shares.
engine::SpritePtr MakeCardBack();
/// Soft light fog over a hidden cell, a little larger than the card so neighbours merge.
engine::SpritePtr MakeHideCover();
/// A plain rectangle of one colour.
engine::SpritePtr MakeSolid(const std::string& name, int w, int h, engine::Rgba8 c);
/// A rounded panel with a thin frame, for trays, slots and buttons.
engine::SpritePtr MakeRoundedPanel(const std::string& name, int w, int h, engine::Rgba8 fill,
                                   engine::Rgba8 frame);
/// An outlined square drawn in white, to be tinted, for interface and drop slots.
engine::SpritePtr MakeSlotFrame();

/// The page's app icon, `size` pixels square: the player's drill car (painted from its
/// card's `style`) on its card's face colours, edge to edge, kept inside the middle circle
/// that an icon mask of any shape leaves whole.
engine::Bitmap PaintAppIcon(int size, const PictureStyle& style);

}  // namespace game
