// The board layout object's grid arrangement of its children.

#include "game/card/CardLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

// Gives every child a grid place from its index alone, whether active or not, so removing one
// shifts those after it at the next call.
void CardLayout::ArrangeCards() {
    // At least one, since a zero here would divide by zero below.
    const int perRow = std::max(1, rowMaximum);
    const auto& children = gameObject().children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const int i = static_cast<int>(index);
        const float col = static_cast<float>(i % perRow);
        const float row = static_cast<float>(i / perRow);
        // Half a cell reaches the centre: index 4, three per row, cells 1 and spacing 0.5 give 1.5
        // + 0.5 = 2 on both axes.
        children[index]->transform().SetLocalPosition({(col + 0.5f) * cellSize.x + col * spacing.x,
                                                       (row + 0.5f) * cellSize.y + row * spacing.y,
                                                       0.0f});
    }
}

}  // namespace game
