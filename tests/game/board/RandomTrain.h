#pragma once
// Lays a train on a board of a test at random: a walk of free cells from a free cell, each
// next to the one before, so that every member stands beside the one ahead of it.

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// Draws a free start among columns 0 to `width` − 1 and rows `top` to `height` − 1 (a few
/// tries), then up to `maxLength` − 1 steps to free neighbours not yet taken, and lays the
/// train there with `board.Train`; nothing when no free start turns up. `Board` offers
/// `model.IsFree(cell)` and `Train(cells)`.
template <class Board>
void LayRandomTrain(Board& board, std::mt19937& random, int width, int top, int height,
                    int maxLength) {
    using engine::Vector2;
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<Vector2> cells;
    std::uniform_int_distribution<int> column(0, width - 1);
    std::uniform_int_distribution<int> row(top, height - 1);
    for (int tries = 0; tries < 50 && cells.empty(); ++tries) {
        const Vector2 start{static_cast<float>(column(random)), static_cast<float>(row(random))};
        if (board.model.IsFree(start)) {
            cells.push_back(start);
        }
    }
    const Vector2 steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int length = percent(random) % maxLength;
    for (int k = 1; k < length && !cells.empty(); ++k) {
        const Vector2 next = cells.back() + steps[percent(random) % 4];
        if (board.model.IsFree(next) &&
            std::find(cells.begin(), cells.end(), next) == cells.end()) {
            cells.push_back(next);
        }
    }
    if (!cells.empty()) {
        board.Train(cells);
    }
}

}  // namespace game
