#pragma once
// The board layout object: parent of object card views and drop slots.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CardLayout : public engine::Clonable<CardLayout> {
public:
    /// Lays the children out in a grid of rowMaximum columns.
    void ArrangeCards();

    engine::Vector2 spacing;
    engine::Vector2 cellSize{1.0f, 1.0f};
    int rowMaximum = 1;
};

}  // namespace game
