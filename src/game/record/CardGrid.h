#pragma once
// The board's cells, indexed [x, y]; each empty or referring to one card record.

#include <vector>

#include "game/record/Card.h"

namespace game {

class CardGrid {
public:
    CardGrid() = default;
    CardGrid(int width, int height)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool exists() const { return width_ > 0 && height_ > 0; }

    /// The cell at (x, y), which must lie on the grid.
    CardPtr& At(int x, int y) { return cells_[Index(x, y)]; }
    const CardPtr& At(int x, int y) const { return cells_[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const {
        // Indexed [x, y] but stored row by row: the round sweep walks rows.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<CardPtr> cells_;
};

}  // namespace game
