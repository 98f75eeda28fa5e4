#pragma once
// The round as a sweep of every cell, row by row from row 0, each row from column 0: the
// reference the model's round over the cells that may act must match.

#include "game/board/BoardModel.h"

namespace game::testing {

inline void SweepEveryCell(BoardModel& model) {
    model.RestoreRounds(model.rounds() + 1);
    const CardGrid& grid = model.grid();
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (Card* card = grid.At(x, y).get()) {
                card->RoundAction.Raise();
            }
        }
    }
}

}  // namespace game::testing
