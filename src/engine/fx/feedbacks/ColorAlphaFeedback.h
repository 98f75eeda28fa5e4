#pragma once
// Fades the colour alpha of the target's sprite renderer or interface graphic (an Image,
// a Text) from `start` to `end`, keeping its red, green and blue.

#include "engine/core/Ref.h"
#include "engine/fx/RangeFeedback.h"

namespace engine {

class Graphic;
class SpriteRenderer;

class ColorAlphaFeedback final : public RangeFeedback<ColorAlphaFeedback, float> {
public:
    ColorAlphaFeedback() { end = 1.0f; }

protected:
    void Begin(bool restarting) override;
    void Write(float alpha) override;

private:
    Ref<SpriteRenderer> sprite_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
