#pragma once
// Stops drawing the sprite on its own object while it is out of the camera's view and
// draws it again when it comes back. (The name keeps the game's original spelling.)

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/VisibilityHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteEnble : public engine::Clonable<SpriteEnble>, public engine::IVisibilityHandler {
public:
    /// Switches the sprite's drawing on or off.
    void SetRenderersEnabled(bool enabled);

    void OnBecameVisible() override { SetRenderersEnabled(true); }
    void OnBecameInvisible() override { SetRenderersEnabled(false); }

protected:
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace game
