// The reach of a round, grown from the acting cells; devices found on the way spread it
// by their blast's box until none is left.

#include "game/board/RoundPreviewReach.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/record/ApparatusCard.h"

namespace game {

namespace {

class Reach {
public:
    explicit Reach(const BoardModel& board) : board_(board), grid_(board.grid()) {
        cells_.Reset(static_cast<std::size_t>(grid_.width()) *
                     static_cast<std::size_t>(grid_.height()));
    }

    /// The cell and the one below it towards the surface, where a card may fall.
    void AddWithFall(int x, int y) {
        Add(x, y);
        Add(x, y - 1);
    }

    void AddActing() {
        const ActiveCells& acting = board_.actingCells();
        const auto width = static_cast<std::size_t>(grid_.width());
        for (std::size_t cell = acting.NextFrom(0); cell != ActiveCells::kNone;
             cell = acting.NextFrom(cell + 1)) {
            AddWithFall(static_cast<int>(cell % width), static_cast<int>(cell / width));
        }
    }

    void AddTrain(const PlayerCard& player) {
        for (const auto& member : player.carriages) {
            if (member != nullptr && board_.IsOnBoard(member->pos)) {
                AddWithFall(static_cast<int>(member->pos.x), static_cast<int>(member->pos.y));
            }
        }
    }

    /// Every device met so far spreads the reach by its box, devices in it included.
    void SpreadBlasts() {
        while (!pending_.empty()) {
            const ApparatusCard* device = pending_.back();
            pending_.pop_back();
            AddBox(*device);
        }
    }

    ActiveCells Take() { return std::move(cells_); }

private:
    void Add(int x, int y) {
        if (x < 0 || y < 0 || x >= grid_.width() || y >= grid_.height()) {
            return;
        }
        const std::size_t cell =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.width()) +
            static_cast<std::size_t>(x);
        if (cells_.IsMarked(cell)) {
            return;
        }
        cells_.Mark(cell, true);
        if (const auto* device = dynamic_cast<const ApparatusCard*>(grid_.At(x, y).get())) {
            pending_.push_back(device);
        }
    }

    void AddBox(const ApparatusCard& device) {
        // Clamped to the board first: a blast off the edge finds the edge cells, and no
        // range however wide overflows.
        const int range = std::clamp(device.range, 0, std::max(grid_.width(), grid_.height()));
        const int x = static_cast<int>(device.pos.x);
        const int y = static_cast<int>(device.pos.y);
        // One row more towards the surface for the device's own fall, one more for what
        // its blast turns up and lets fall.
        const int top = std::max(y - range - 2, 0);
        const int bottom = std::min(y + range, grid_.height() - 1);
        const int left = std::max(x - range, 0);
        const int right = std::min(x + range, grid_.width() - 1);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                Add(column, row);
            }
        }
    }

    const BoardModel& board_;
    const CardGrid& grid_;
    ActiveCells cells_;
    std::vector<const ApparatusCard*> pending_;
};

}  // namespace

ActiveCells RoundReach(const BoardModel& board, const PlayerCard* player) {
    Reach reach(board);
    reach.AddActing();
    if (player != nullptr) {
        reach.AddTrain(*player);
    }
    reach.SpreadBlasts();
    return reach.Take();
}

}  // namespace game
