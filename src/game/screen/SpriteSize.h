#pragma once
// A development aid: writes the size of a sprite, in world units before any scaling of
// its object, to the debug log when it starts.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteSize : public engine::Clonable<SpriteSize> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    /// A float in its shortest form that reads back as the same value ("0.38", "1").
    static std::string FloatText(float value);

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
