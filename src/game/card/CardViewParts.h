#pragma once
// The parts of a card view that only some cards need, or need only now and then: the
// effects that turn, glide, uncover and shake it, its stack number and its wear pips. The
// train's templates carry them built in; the thousands of object cards on the board are
// cloned without them, and a view makes each part, at the path a template would hold it,
// the first time it needs it: most cards are never turned, moved, dug or stacked.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class EffectPlayer;
class TextMesh;
}  // namespace engine

namespace game {

/// Added to the draw order of a card's faces for its stack number and wear pips, drawn
/// over everything else of the card (the cover lies between).
inline constexpr int kCardMarkOffset = 4;

/// A card's width and height from the board's cell size (its rows run downwards).
engine::Vector2 CardExtent(engine::Vector2 cardSize);

/// "Effect/Flip": half a turn about the vertical axis.
engine::EffectPlayer& AddFlipEffect(engine::GameObject& root);
/// "Effect/Move": a glide to the destination set before each play.
engine::EffectPlayer& AddMoveEffect(engine::GameObject& root);
/// "Effect/Show": fades the cover away and switches it off.
engine::EffectPlayer& AddShowEffect(engine::GameObject& root, engine::GameObject& cover);
/// "Effect/Shake": a short shake across the card.
engine::EffectPlayer& AddShakeEffect(engine::GameObject& root, engine::Vector2 extent);

/// "Text": the stack number in the bottom right corner; `faceOrder` is the faces' order.
engine::TextMesh& AddStackNumber(engine::GameObject& root, engine::Vector2 extent, int faceOrder);
/// "Wear": the pips of the digs left, along the top edge (see CardWear).
engine::TextMesh& AddWearMark(engine::GameObject& root, engine::Vector2 extent, int faceOrder);

}  // namespace game
