#pragma once
// A text label in the world (a card's stack number), drawn with the world sprites.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Uncopied.h"

namespace engine {

class TextMesh : public Clonable<TextMesh> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    Color color = Color::White();
    /// Height of a line in world units.
    float fontSize = 0.12f;
    /// Drawn after sprites of a lower order.
    int sortingOrder = 10;
    /// 0 left, 0.5 centre, 1 right of the object's position.
    float alignX = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LabelRegistry;

    std::string text_;
    Uncopied<RegistrySlot> slot_;
};

}  // namespace engine
