/*
 * Builds the optional parts of a card view on demand: effect players below a common "Effect"
 * child, and text marks directly below the root. Nothing here checks whether a part already
 * exists, so a caller should ask for each one once per view and keep the returned reference. Sizes
 * and offsets are fractions of the card's extent, so the parts scale with the board's cells.
 */
#include "game/card/CardViewParts.h"

#include <cmath>

#include "engine/fx/EffectPlayer.h"
#include "engine/fx/feedbacks/ColorAlphaFeedback.h"
#include "engine/fx/feedbacks/MoveFeedback.h"
#include "engine/fx/feedbacks/RotationFeedback.h"
#include "engine/fx/feedbacks/SetActiveFeedback.h"
#include "engine/fx/feedbacks/ShakeFeedback.h"
#include "engine/world/TextMesh.h"

namespace game {

namespace {

constexpr engine::Vector3 kHalfTurn{0.0f, 180.0f, 0.0f};

engine::EffectPlayer& AddEffect(engine::GameObject& root, const char* name) {
    // Reuses the "Effect" child if there is one, so that all effects share one parent and paths
    // such as "Effect/Shake" resolve.
    engine::GameObject* effects = root.Find("Effect");
    if (effects == nullptr) {
        effects = &root.AddChild("Effect");
    }
    return effects->AddChild(name).AddComponent<engine::EffectPlayer>();
}

}  // namespace

engine::Vector2 CardExtent(engine::Vector2 cardSize) {
    // A cell size of (2, -3) gives (2, 3); a negative height would turn the font sizes below
    // negative and swap top and bottom.
    return {std::fabs(cardSize.x), std::fabs(cardSize.y)};
}

engine::EffectPlayer& AddFlipEffect(engine::GameObject& root) {
    engine::EffectPlayer& flip = AddEffect(root, "Flip");
    flip.Add<engine::RotationFeedback>().On(root).By(kHalfTurn).During(0.25f).Via(
        engine::Curve::EaseInOut);
    return flip;
}

engine::EffectPlayer& AddMoveEffect(engine::GameObject& root) {
    engine::EffectPlayer& move = AddEffect(root, "Move");
    move.Add<engine::MoveFeedback>().On(root).During(0.2f).Via(engine::Curve::EaseOut);
    return move;
}

engine::EffectPlayer& AddShowEffect(engine::GameObject& root, engine::GameObject& cover) {
    engine::EffectPlayer& show = AddEffect(root, "Show");
    show.Add<engine::ColorAlphaFeedback>().On(cover).From(1.0f).To(0.0f).During(0.3f);
    // The delay equals the fade's length: a shorter one would cut the fade off, so change both
    // together.
    show.Add<engine::SetActiveFeedback>().On(cover).To(false).After(0.3f);
    return show;
}

engine::EffectPlayer& AddShakeEffect(engine::GameObject& root, engine::Vector2 extent) {
    engine::EffectPlayer& shake = AddEffect(root, "Shake");
    shake.Add<engine::ShakeFeedback>().On(root).By(extent.x * 0.1f).At(25.0f).During(0.25f);
    return shake;
}

engine::TextMesh& AddStackNumber(engine::GameObject& root, engine::Vector2 extent, int faceOrder) {
    engine::GameObject& number = root.AddChild("Text");
    // For a 2 by 3 card this is (0.84, -1.2), with a font size of 0.66.
    number.transform().SetLocalPosition({extent.x * 0.42f, -extent.y * 0.40f, 0.0f});
    auto& text = number.AddComponent<engine::TextMesh>();
    text.alignX = 1.0f;
    text.fontSize = extent.y * 0.22f;
    text.sortingOrder = faceOrder + kCardMarkOffset;
    return text;
}

engine::TextMesh& AddWearMark(engine::GameObject& root, engine::Vector2 extent, int faceOrder) {
    engine::GameObject& wear = root.AddChild("Wear");
    wear.transform().SetLocalPosition({0.0f, extent.y * 0.30f, 0.0f});
    auto& pips = wear.AddComponent<engine::TextMesh>();
    pips.fontSize = extent.y * 0.24f;
    pips.color = {1.0f, 0.85f, 0.35f, 1.0f};
    // With faces at order 10 the pips draw at 14, level with the stack number, which sits in the
    // opposite half of the card.
    pips.sortingOrder = faceOrder + kCardMarkOffset;
    return pips;
}

}  // namespace game
