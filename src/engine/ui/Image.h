#pragma once
// A sprite drawn into the rect, whole (Simple) or partly (Filled: a bar that grows from
// one edge by fillAmount). Without a sprite it is a plain rectangle of its colour.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

/// What to draw: the part of the rect and the matching part of the sprite, as fractions
/// of the sprite (u right, v up from the bottom of the picture).
struct ImageQuad {
    Rect rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

class Image final : public Clonable<Image, Graphic> {
public:
    Image() = default;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// 0: fills from the left (horizontal) or bottom (vertical); 1: from the right or top.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin == 0 ? 0 : 1; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    /// The quad to draw for the image filling `rect` (any units): shrunk to the sprite's
    /// aspect when preserveAspect, cut by the fill when Filled.
    ImageQuad Geometry(Rect rect) const;

private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
